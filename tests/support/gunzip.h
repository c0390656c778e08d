#pragma once

#include <QByteArray>

/// What gzip data unpacks to; empty for anything that is not whole gzip data.
QByteArray gunzip(const QByteArray &compressed);
