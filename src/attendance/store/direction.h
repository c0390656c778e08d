#pragma once

#include <QtGlobal>

/// The direction of an entrance: its column `type`.
enum Direction : quint8 { Departure = 0, Arrival = 1 };
