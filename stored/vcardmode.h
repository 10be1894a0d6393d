#pragma once
#include "linereader.h"
#include "modesettings.h"
#include "observer.h"
#include "output.h"

namespace convert {

// vCard 2.1, 3.0 and 4.0: the values of the TEL properties (grouped as
// item1.TEL too, folded or not, tel: URIs kept URIs) are written anew, and
// folded where they would take a line past 75 octets; every other byte is
// copied as it is. The tel form gives a URI only to a vCard 4.0 property
// with VALUE=uri, the international text to the others. Blocks of whole
// lines go to that many worker threads, with the card's version, a TEL line
// held whole, folds and all, in one block.
Outcome ConvertVcard(const ModeSettings& settings, LineReader& in, Output& out, Observer& observer, unsigned workers);

}  // namespace convert
