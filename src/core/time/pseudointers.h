#pragma once

#include <QList>
#include <QString>

// Pseudo interruptions stand beside the types of table `inters`, whose ids are below 1000, in sums and legends.
constexpr uint unrecogInter = 1000;
constexpr uint roundInter = 1001;
constexpr uint penaltyInter = 1002;
constexpr uint adjustInter = 1003;

inline const QList<uint> pseudoIntersList{unrecogInter, roundInter, penaltyInter, adjustInter};

/// Translated; "???" for any other id.
QString getPseudoInterName(uint id);
/// "?" for any other id.
QString getPseudoInterShortcut(uint id);
