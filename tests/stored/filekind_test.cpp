// A file's kind from its name and first bytes: a vCard by its content
// whatever its name, CSV by its name or by records that agree on a
// delimiter, the column a telephone's header names among those that hold
// numbers, else the one with the most; text otherwise.
#include <gtest/gtest.h>

#include <string>

#include "stored/filekind.h"
#include "namedrow.h"

namespace {

using convert::InputMode;

// A row gives DetectFileKind a name, the first bytes and whether these are the whole file, and the
// test compares the mode, delimiter and column it finds. An empty setting means that the column is
// not checked, as in the vCard and text rows.
struct KindRow {
    const char* name;
    std::string file;
    std::string start;
    bool complete;
    InputMode mode;
    char delimiter;
    std::string setting;  // of the column chosen
};

// GoogleTest finds this by argument lookup and prints a failing row by its name, not as a dump of
// its bytes.
void PrintTo(const KindRow& row, std::ostream* out) { *out << row.name; }

class FileKind : public testing::TestWithParam<KindRow> {};

TEST_P(FileKind, IsFoundFromNameAndContent) {
    const KindRow& row = GetParam();
    const convert::FileKind kind = convert::DetectFileKind(row.file, row.start, row.complete);
    EXPECT_EQ(kind.mode, row.mode);
    // Compared in all modes, so the vCard and text rows must expect a comma, though they have no
    // columns to split.
    EXPECT_EQ(kind.delimiter, row.delimiter);
    if (!row.setting.empty()) {
        // Stops the test before ColumnSetting is asked about a column that does not exist.
        ASSERT_LT(kind.column, kind.columns.size());
        EXPECT_EQ(convert::ColumnSetting(kind, kind.column), row.setting);
    }
}

const std::string kCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie\r\nTEL:45 67 89 01\r\nEND:VCARD\r\n";
// Contact holds three numbers and Téléphone only two, so picking Téléphone shows that the header
// outweighs the count. The quoted name contains a semicolon: split without regard to quotes, that
// record would have five fields instead of four.
const std::string kClients = "Nom;Contact;T\u00e9l\u00e9phone;Code postal\n"
                             "Mairie;45 67 89 01;45 67 89 02;75001\n"
                             "Cabinet Exemple;56 78 90 12;;33000\n"
                             "\"Soci\u00e9t\u00e9; la suite\";78 12 34 56;(16) 78 12 34 57;69001\n";

// Little-endian with its mark. A zero byte after each character is right for ASCII only, so
// accented text must not be passed here.
std::string Utf16(std::string_view ascii) {
    std::string wide("\xFF\xFE", 2);
    // The braces make a string of two characters; parentheses would make one of c zero bytes.
    for (char c : ascii) wide += std::string{c, '\0'};
    return wide;
}

// Columns are named by header, or by a number counted from 1 where a header cannot serve: with
// "Tel,Tel" the name would not tell the second from the first, so the setting is "2". In the
// postcode row CP has two values and Poste one, yet Poste wins because 75001 is no telephone
// number. The cut row alone passes false for complete: its last record breaks off after two of
// three fields and must not spoil the agreement on the comma.
INSTANTIATE_TEST_SUITE_P(Files, FileKind, testing::Values(
    KindRow{"VcardByContentWhateverItsName", "export.txt", "\r\n" + kCard, true, InputMode::imVcard, ',', ""},
    KindRow{"VcardByNameWhenEmpty", "contacts.VCF", "", true, InputMode::imVcard, ',', ""},
    KindRow{"VcardInUtf16", "contacts", Utf16(kCard), true, InputMode::imVcard, ',', ""},
    KindRow{"CsvTelephoneHeaderOverMoreNumbers", "clients.csv", kClients, true, InputMode::imCsv, ';',
            "T\u00e9l\u00e9phone"},
    KindRow{"CsvByContentWithoutItsName", "clients", kClients, true, InputMode::imCsv, ';', "T\u00e9l\u00e9phone"},
    KindRow{"CsvMostNumbersWithoutATelephoneHeader", "a.csv", "Nom,Lieu,Contact\nMairie,Paris,45 67 89 01\n"
            "Cabinet Exemple,45 67 89 02,45 67 89 03\nAgence,Lyon,45 67 89 04\n", true, InputMode::imCsv, ',',
            "Contact"},
    KindRow{"CsvPostcodesAreNoNumbers", "a.csv", "Nom,CP,Poste\nMairie,75001,45 67 89 01\nAgence,69001,\n",
            true, InputMode::imCsv, ',', "Poste"},
    KindRow{"CsvWithoutHeaderNamesByNumber", "a.csv", "Mairie,45 67 89 01\nAgence,45 67 89 02\n", true,
            InputMode::imCsv, ',', "2"},
    KindRow{"CsvSameHeaderTwiceNamesTheSecondByNumber", "a.csv", "Tel,Tel\n,45 67 89 01\n,45 67 89 02\n", true,
            InputMode::imCsv, ',', "2"},
    KindRow{"CsvTabsByTheirName", "a.tsv", "Nom\tT\u00e9l\nMairie\t45 67 89 01\n", true, InputMode::imCsv, '\t',
            "T\u00e9l"},
    KindRow{"CsvQuotedLineBreaksAndAMark", "a.csv", "\xEF\xBB\xBFNom,Tel\n\"Cabinet\nExemple\",45 67 89 01\n"
            "Mairie,45 67 89 02\n", true, InputMode::imCsv, ',', "Tel"},
    KindRow{"CsvShortRecordsStillOfItsDelimiter", "a.csv", "Nom;Tel;Note\nMairie;45 67 89 01;a, b\n"
            "Agence;45 67 89 02\nCabinet Exemple;45 67 89 03;c\n", true, InputMode::imCsv, ';', "Tel"},
    KindRow{"CsvCutRecordLeftOut", "a.csv", "Nom,Tel,Note\nMairie,45 67 89 01,a\nAgence,45 67 8", false,
            InputMode::imCsv, ',', "Tel"},
    KindRow{"TextProseWithCommas", "lettre", "Madame, Monsieur,\nNous vous remercions de votre courrier, "
            "dont nous avons pris connaissance.\nNotre agence, rue de la Paix, est joignable au 45 67 89 01.\n",
            true, InputMode::imText, ',', ""},
    KindRow{"TextByNameEvenWithAgreeingCommas", "notes.txt", "a,b\nc,d\n", true, InputMode::imText, ',', ""},
    KindRow{"TextNumbersOneALine", "numeros", "45 67 89 01\n45 67 89 02\n", true, InputMode::imText, ',', ""}),
    RowName());

}  // namespace
