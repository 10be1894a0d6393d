// The chosen changes of a preview saved: in place, with a numbered backup of
// the file as it was, or to a copy; refused, with every file as it was and
// why said in French, when the file changed after the preview or the
// folder takes no file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "stored/changelist.h"
#include "stored/changerecorder.h"
#include "stored/filesave.h"
#include "stored/previewfile.h"
#include "tools/toolrun.h"

namespace {

namespace fs = std::filesystem;

// Three old numbers, each with other separators, give the three changes that the tests below
// preview and then save in part. A TEL line added here needs a flag in kFirstAndLast, a new count
// in the first test and its line in kSaved.
const std::string kCard =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie\r\nTEL;TYPE=work:45 67 89 01\r\nTEL:45.67.89.02\r\n"
    "TEL;TYPE=fax:45-67-89-03\r\nEND:VCARD\r\n";
// The card with its first and last changes, not the second.
const std::string kSaved =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mairie\r\nTEL;TYPE=work:01 45 67 89 01\r\nTEL:45.67.89.02\r\n"
    "TEL;TYPE=fax:01 45 67 89 03\r\nEND:VCARD\r\n";
const std::vector<bool> kFirstAndLast{true, false, true};

// The changes belong to the file as it was when read, so its identity travels with them and the
// save can tell whether the file is still the same.
struct Preview {
    convert::FileIdentity identity;
    convert::ChangeList list;
};

// Converts the file as a preview does: the recorder fills the list, and the file itself is not
// written. The checks are EXPECT and not ASSERT because a function that returns a value cannot use
// ASSERT.
Preview Previewed(const fs::path& path) {
    Preview preview;
    const convert::PreviewFile file(path.string());
    EXPECT_EQ(file.Refusal(), "");
    convert::ModeSettings settings;
    settings.mode = convert::InputMode::imVcard;
    settings.form = TERNAVEL_FORM_NATIONAL;
    settings.origin = TERNAVEL_ILE_DE_FRANCE;
    convert::ChangeRecorder recorder(preview.list);
    std::string trouble;
    EXPECT_EQ(file.Convert(settings, recorder, trouble), convert::Outcome::ocConverted);
    preview.identity = file.Identity();
    return preview;
}

// An empty target saves in place, and an empty suffix keeps no backup. The defaults therefore save
// in place with a backup ending in ".orig".
convert::SaveResult Save(const fs::path& source, const Preview& preview, const std::string& target = {},
                         const std::string& suffix = ".orig") {
    return convert::SaveChosenChanges({source.string(), preview.identity, target, suffix}, preview.list,
                                      kFirstAndLast);
}

// Every name in the folder, hidden ones included, but the folder's own "run".
std::vector<std::string> Names(const ToolFolder& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        if (entry.path().filename() != "run") names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared
    // with a written list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SavedChanges, GoInPlaceWithANumberedBackupOfTheFileAsItWas) {
    const ToolFolder folder("saved-in-place");
    const fs::path card = folder / "contacts.vcf";
    WriteFile(card, kCard);
    // Set before the preview, since a change of permissions after it would make the save refuse.
    // The mode is 0640, and the check after the save shows that the rewritten file keeps it.
    fs::permissions(card, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const Preview preview = Previewed(card);
    // The save passes three flags, so the test goes no further with another number of changes.
    ASSERT_EQ(preview.list.Changes(), 3u);
    const convert::SaveResult saved = Save(card, preview);
    EXPECT_TRUE(saved.saved) << saved.message;
    // The backup is reported by its resolved path, so the expected one is resolved too; otherwise
    // the test would fail where the folder is reached through a link.
    EXPECT_EQ(saved.backup, fs::canonical(folder.Path()).string() + "/contacts.vcf.orig");
    EXPECT_EQ(ReadFile(card), kSaved);
    EXPECT_EQ(ReadFile(saved.backup), kCard);
    EXPECT_EQ(fs::status(card).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A second save keeps the first backup and numbers its own.
    WriteFile(card, kCard);
    // The preview is taken anew, because the first save and the rewrite above made the earlier
    // identity stale. As contacts.vcf.orig exists by now, this backup gets ".~1~" added.
    const convert::SaveResult again = Save(card, Previewed(card));
    EXPECT_EQ(again.backup, fs::canonical(folder.Path()).string() + "/contacts.vcf.orig.~1~");
    // The full list also shows that no temporary file stays behind.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"contacts.vcf", "contacts.vcf.orig", "contacts.vcf.orig.~1~"}));
}

TEST(SavedChanges, KeepNoBackupUnlessAsked) {
    const ToolFolder folder("saved-without-backup");
    const fs::path card = folder / "contacts.vcf";
    WriteFile(card, kCard);
    // The two empty arguments are the target and the suffix: in place, without a backup.
    const convert::SaveResult saved = Save(card, Previewed(card), {}, {});
    EXPECT_TRUE(saved.saved) << saved.message;
    EXPECT_EQ(saved.backup, "");
    EXPECT_EQ(ReadFile(card), kSaved);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"contacts.vcf"}));
}

TEST(SavedChanges, GoToACopyAndLeaveTheFileAsItWas) {
    const ToolFolder folder("saved-to-a-copy");
    const fs::path card = folder / "contacts.vcf";
    WriteFile(card, kCard);
    const convert::SaveResult saved = Save(card, Previewed(card), (folder / "copie.vcf").string());
    EXPECT_TRUE(saved.saved) << saved.message;
    // The default suffix ".orig" was passed, yet a copy makes no backup, since the source is not
    // touched.
    EXPECT_EQ(saved.backup, "");
    EXPECT_EQ(ReadFile(card), kCard);
    EXPECT_EQ(ReadFile(folder / "copie.vcf"), kSaved);
    // The copy chosen as the file itself, under another name: saved in place.
    fs::create_symlink(card, folder / "lien.vcf");
    // The link leads to the card itself, so this save must change the card and not treat the link
    // as a separate copy.
    const convert::SaveResult same = Save(card, Previewed(card), (folder / "lien.vcf").string());
    EXPECT_TRUE(same.saved) << same.message;
    EXPECT_EQ(ReadFile(card), kSaved);
    // A file renamed onto the link's own name would replace the link; it has to survive, with the
    // change made in the file it points to.
    EXPECT_TRUE(fs::is_symlink(folder / "lien.vcf"));
}

struct MeanwhileRow {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing; kCard is
    // reachable from them because it is at namespace scope.
    void (*change)(const fs::path& card);
};

void PrintTo(const MeanwhileRow& row, std::ostream* out) { *out << row.name; }

class ChangedSinceThePreview : public testing::TestWithParam<MeanwhileRow> {};

TEST_P(ChangedSinceThePreview, IsLeftAsItIsAndSaid) {
    const ToolFolder folder("changed-since");
    const fs::path card = folder / "contacts.vcf";
    WriteFile(card, kCard);
    const Preview preview = Previewed(card);
    GetParam().change(card);
    // Read after the change and before the save, so the later comparison proves that the refused
    // save left the other program's bytes alone.
    const std::string changed = ReadFile(card);
    const convert::SaveResult saved = Save(card, preview);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.message,
              "\u00ab contacts.vcf \u00bb a \u00e9t\u00e9 chang\u00e9 par un autre programme depuis l'aper\u00e7u ; "
              "le fichier reste tel quel");
    EXPECT_EQ(ReadFile(card), changed);
    // A refusal comes without a backup and without a leftover temporary file.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"contacts.vcf"}));
}

// Only the first row changes the contents. The others leave the same bytes under the same name, so
// comparing contents would miss them; the identity has to notice a rewrite, a replacement and new
// permissions.
INSTANTIATE_TEST_SUITE_P(Meanwhile, ChangedSinceThePreview, testing::Values(
    MeanwhileRow{"Written", [](const fs::path& card) { WriteFile(card, kCard + "NOTE:x\r\n"); }},
    MeanwhileRow{"WrittenAlikeAtOnce", [](const fs::path& card) { WriteFile(card, kCard); }},
    MeanwhileRow{"ReplacedByACopy", [](const fs::path& card) {
        // Written beside the card and renamed over it, so the name then leads to another file and
        // the folder still holds just one.
        WriteFile(card.string() + ".new", kCard);
        fs::rename(card.string() + ".new", card);
    }},
    MeanwhileRow{"GivenOtherPermissions", [](const fs::path& card) {
        fs::permissions(card, fs::perms::owner_read | fs::perms::owner_write);
    }}),
    [](const testing::TestParamInfo<MeanwhileRow>& info) { return std::string(info.param.name); });

TEST(SavedChanges, ToAFolderThatTakesNoFileAreRefusedInFrench) {
    // Root is not held back by permission bits, so the save would succeed and the test would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    const ToolFolder folder("read-only-folder");
    const fs::path card = folder / "contacts.vcf";
    WriteFile(card, kCard);
    fs::create_directory(folder / "lecture");
    // Without the write bit no file can be created inside. Read and execute stay, because the
    // check at the end has to list the folder.
    fs::permissions(folder / "lecture", fs::perms::owner_read | fs::perms::owner_exec);
    const convert::SaveResult saved = Save(card, Previewed(card), (folder / "lecture/copie.vcf").string());
    EXPECT_FALSE(saved.saved);
    // The message names the copy that could not be made, not the source.
    EXPECT_EQ(saved.message, "\u00ab copie.vcf \u00bb : cr\u00e9ation du fichier temporaire impossible : "
                             "Permission non accord\u00e9e ; rien n'est enregistr\u00e9");
    EXPECT_TRUE(fs::is_empty(folder / "lecture"));
}

}  // namespace
