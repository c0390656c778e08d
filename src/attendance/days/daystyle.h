#pragma once

#include <QImage>
#include <QMap>

/// The backgrounds by which the month table and its legend tell the state of a day.
namespace DayColor {

constexpr char unfinished[] = "#954343";
constexpr char checkRecommended[] = "#D16B04";
constexpr char checked[] = "#CEF";
constexpr char dayOff[] = "#FFC";
constexpr char holiday[] = "#CFC";
constexpr char manual[] = "gray";
constexpr char uncalculated[] = "#34839d";
constexpr char marked[] = "#00b5d5";

} // namespace DayColor

/// The picture of each value of a day's lock that has one. They are loaded once, for all threads.
const QMap<int, QImage> &dayLockImages();
