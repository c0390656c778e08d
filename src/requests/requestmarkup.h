#pragma once

#include "html.h"

// The pieces that the request form, the detail page and the decision form share.

/// A label and, beside it, its field.
Markup htmlRequestRow(const QString &label, const Markup &field, const Markup &rowAttributes = R"(class="row")"_html);

Markup htmlRequestTextarea(const char *name, const QString &text, const Markup &attributes = {});

/// A divider, then the link that leaves a form and the button that submits it.
Markup htmlRequestButtons(const QString &backUrl, const QString &backText, const QString &buttonClass,
                          const QString &buttonText);

/// A request's id as page descriptions show it: "0007".
QString requestNumber(const QString &id);
