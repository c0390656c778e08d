#pragma once

#include <QtGlobal>

/// The flags of the signal recordCreated.
enum RecordFlag : uchar {
    RecordHasPhoto = 1,
    RecordChanged = 2, ///< set in every signal
};
