#pragma once

#include "testdatabase.h"

/// A database that holds the firm of firm.sql.
struct Firm
{
    static constexpr char password[] = "bench";

    explicit Firm(int people);

    const int people;
    TestDatabase db;
};
