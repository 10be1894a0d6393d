// In an address book, a spreadsheet or a list of numbers, only the old French
// numbers renumbered are written anew: a number already of today's plan, in
// whatever form, keeps its bytes and is no trouble; a foreign number, an old
// one that reads as no French number and a line that is no number keep
// theirs too, and the report names each one; a foreign number is no trouble.
#include <gtest/gtest.h>

#include "namedrow.h"
#include "toolrun.h"

namespace {

struct StoredRow {
    const char* name;
    std::string_view arguments;
    std::string_view input;
    std::string_view out;
    int status;
    std::string_view reportHas;  // empty: an empty report
};

class StoredValues : public testing::TestWithParam<StoredRow> {};

TEST_P(StoredValues, KeepTheirBytesUnlessFrenchAndCertain) {
    const StoredRow& row = GetParam();
    const ToolFolder folder(row.name);
    const ToolRun run = folder.Convert(std::string(row.arguments) + " --report \"$D/report\"", row.input);
    EXPECT_EQ(run.out, row.out);
    EXPECT_EQ(run.status, row.status) << run.err;
    const std::string report = ReadFile(folder / "report");
    if (row.reportHas.empty())
        EXPECT_EQ(report, "");
    else
        EXPECT_NE(report.find(row.reportHas), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Vcard, StoredValues, testing::Values(
    StoredRow{"ForeignWithSpaces", "--vcard --format national",
              "BEGIN:VCARD\r\nTEL:+49 1234 56789\r\nEND:VCARD\r\n",
              "BEGIN:VCARD\r\nTEL:+49 1234 56789\r\nEND:VCARD\r\n", 0,
              "\u00ab +49 1234 56789 \u00bb non converti : num\u00e9ro \u00e9tranger, laiss\u00e9 tel quel"},
    StoredRow{"ForeignTelUriWithItsExtension", "--vcard --format tel",
              "TEL;VALUE=uri:tel:+1-418-656-9254;ext=102\r\n", "TEL;VALUE=uri:tel:+1-418-656-9254;ext=102\r\n", 0,
              "num\u00e9ro \u00e9tranger"},
    StoredRow{"ParisNumberReadAsForeign", "--vcard --origin ile-de-france", "TEL:(1) 91 59 72 43\r\n",
              "TEL:(1) 91 59 72 43\r\n", 1, "\u00ab (1) 91 59 72 43 \u00bb non converti : num\u00e9ro non reconnu"},
    StoredRow{"OverseasBlockOf0976Current", "--vcard --format e164", "TEL:09 76 01 23 45\r\n",
              "TEL:09 76 01 23 45\r\n", 0, ""},
    StoredRow{"CurrentInAnotherForm", "--vcard",
              "BEGIN:VCARD\r\nTEL:+33 6 12 34 56 78\r\nTEL;VALUE=uri:tel:+33-1-45-67-89-05\r\nEND:VCARD\r\n",
              "BEGIN:VCARD\r\nTEL:+33 6 12 34 56 78\r\nTEL;VALUE=uri:tel:+33-1-45-67-89-05\r\nEND:VCARD\r\n", 0, ""}),
    RowName{});

INSTANTIATE_TEST_SUITE_P(Csv, StoredValues, testing::Values(
    StoredRow{"ForeignInItsColumn", "--csv 2 --format international", "a;+44 20 7946 0000\r\nb;45 67 89 01\r\n",
              "a;+44 20 7946 0000\r\nb;+33 5 45 67 89 01\r\n", 0, "num\u00e9ro \u00e9tranger"},
    StoredRow{"ZeroZeroFittingNoCode", "--csv 1 --format e164", "001000\n", "001000\n", 1,
              "\u00ab 001000 \u00bb non converti"},
    StoredRow{"CurrentInAnotherForm", "--csv 1", "06.12.34.56.79\n\"+33 1 45 67 89 05\"\n0033145678906\n",
              "06.12.34.56.79\n\"+33 1 45 67 89 05\"\n0033145678906\n", 0, ""}), RowName{});

INSTANTIATE_TEST_SUITE_P(LinesInAForm, StoredValues, testing::Values(
    StoredRow{"SentenceKeptWhole", "--format national", "Bonjour, voici le numero du standard\n",
              "Bonjour, voici le numero du standard\n", 0, ""},
    StoredRow{"SentenceWithANumberKeptWhole", "--format e164", "Bonjour, appelez le 45 67 89 01 demain\n",
              "Bonjour, appelez le 45 67 89 01 demain\n", 1, "autre chose que des chiffres"},
    StoredRow{"ForeignAndCurrentLeftOldConverted", "--format e164 --origin ile-de-france",
              "45 67 89 01\n+49 1234 56789\n0976 01 23 45\n", "+33145678901\n+49 1234 56789\n0976 01 23 45\n", 0,
              "ligne 2 : \u00ab +49 1234 56789 \u00bb non converti : num\u00e9ro \u00e9tranger"},
    StoredRow{"CountryCodeOfThreeDigitsLeft", "--format international", "19 352 26 12 34\n", "19 352 26 12 34\n", 1,
              "num\u00e9ro non reconnu"},
    StoredRow{"NumberWithATailLeftWhole", "--format national", "45 67 89 01 45 67 89 01 23\n",
              "45 67 89 01 45 67 89 01 23\n", 1, "plus de 23 caract\u00e8res"}), RowName{});

}  // namespace
