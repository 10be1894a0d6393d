#pragma once
#include "linereader.h"
#include "modesettings.h"
#include "observer.h"
#include "output.h"

namespace convert {

// Running text: the numbers of the old plan found in it are written anew in
// their place; every other byte is copied as it is. A tel: link of a web
// page and its text must name one number. An href of the old plan becomes
// the global tel: URI of the new number, whatever the form asked, for a URI
// must dial from anywhere (tel:+33-1-45-67-89-01), its parameters kept; one
// already written as today's plan writes it stays. The href and the numbers
// of the link's text change together, or neither changes and both are
// reported: when the text holds other digits, or a number that dials
// another line. Blocks of whole lines are read by as many as `workers`
// threads, and written in order.
Outcome ConvertText(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer,
                    unsigned workers);

}  // namespace convert
