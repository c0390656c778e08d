/*
 * Fills fixed HTML templates with the caller's texts and attributes, and pads request ids; it
 * keeps no state.
 */
#include "requestmarkup.h"

Markup htmlRequestRow(const QString &label, const Markup &field, const Markup &rowAttributes)
{
    // The placeholders count the arguments, not their places: the row's attributes are %3 although
    // they come first in the markup.
    return fillHtml(R"(<div %3><div class="col-md-3 form-group form-label"><label>%1</label></div>)"
                    R"(<div class="col-md-9 form-group">%2</div></div>)"
                    "\n",
                    label, field, rowAttributes);
}

// The attributes follow rows="5" without a blank, so a non-empty value has to begin with one.
Markup htmlRequestTextarea(const char *name, const QString &text, const Markup &attributes)
{
    // The browser drops one line break after the tag, which must not be the text's own.
    return fillHtml("<textarea class=\"form-control\" name=\"%1\" rows=\"5\"%2>%3%4</textarea>", name, attributes,
                    text.startsWith('\n') || text.startsWith('\r') ? "\n" : "", text);
}

Markup htmlRequestButtons(const QString &backUrl, const QString &backText, const QString &buttonClass,
                          const QString &buttonText)
{
    return fillHtml(R"(<div class="row"><div class="divider">&nbsp;</div></div>
<div class="row"><div class="col-md-12 form-group text-right"><a href="%1" class="btn btn-default">%2</a> )"
                    R"(<button type="submit" name="apply" class="btn %3">%4</button></div></div>
)",
                    backUrl, backText, buttonClass, buttonText);
}

QString requestNumber(const QString &id)
{
    // Pads but never cuts: "7" gives "0007", and "12345" stays whole.
    return id.rightJustified(4, '0');
}
