#pragma once

#include "html.h"

/// A message to the user. It waits for the next page that is rendered for the same login.
struct Message
{
    enum Type { Info, Warning, Error, Done };

    Type type;
    Markup text;
};
