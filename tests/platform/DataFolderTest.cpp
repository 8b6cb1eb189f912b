/*
 * Checks how a data folder guards its files: one opener at a time, replacement that keeps the old
 * content on failure, and reads with a size limit. The awkward cases are made with real file
 * system objects in a temporary folder.
 */
#include "platform/files/DataFolder.h"

#include "engine/core/Error.h"
#include "harness/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace tuskhold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, KeepsASecondOpenerOutUntilTheFirstHasGone) {
    const TemporaryFolder temporary;
    // The path doesn't exist yet, so opening has to create the missing parents too. The pointer
    // lets the test end the first opener's life early.
    const auto open = [&temporary] { return std::make_unique<DataFolder>(temporary.Path() / "not/there/yet"); };
    auto first = open();
    EXPECT_THAT(open, ThrowsMessage<Error>(HasSubstr("already running")));
    first.reset();
    EXPECT_NO_THROW(open());
}

TEST(DataFolder, AFullDiskLeavesTheOldContent) {
    const TemporaryFolder temporary;
    DataFolder files(temporary.Path());
    // The explicit length keeps the zero byte and the one after it; without it the string would
    // end at "old".
    const std::string binary("old\0\xFF", 5);
    files.Replace("prefs/Save", binary);

    // Writes to /dev/full fail with "no space", so the new content fails in its side file before
    // it can take the old one's place.
    fs::create_symlink("/dev/full", temporary.Path() / "prefs/Save.new");
    EXPECT_THAT([&] { files.Replace("prefs/Save", "new"); }, ThrowsMessage<Error>(HasSubstr("No space left")));
    EXPECT_EQ(files.Read("prefs/Save", 100), binary);
}

TEST(DataFolder, RefusesAtOnceToReadWhatIsNoSmallPlainFile) {
    const TemporaryFolder temporary;
    const fs::path& root = temporary.Path();
    const DataFolder files(root);
    temporary.Put("huge", "");
    // Sets a length of 8 GiB without writing any data, far above the limit of 100.
    fs::resize_file(root / "huge", std::uintmax_t{1} << 33);
    // A plain open for reading would block here until a writer came, and the test would hang.
    mkfifo((root / "pipe").c_str(), S_IRUSR | S_IWUSR);
    fs::create_symlink("/dev/zero", root / "endless");
    fs::create_symlink("circle", root / "circle");

    for (const char* name : {"huge", "pipe", "endless", "circle", "prefs"}) {
        EXPECT_THAT([&] { files.Read(name, 100); }, ThrowsMessage<Error>(HasSubstr(name)));
    }
    // Absence is an ordinary answer and not an error, unlike the names above.
    EXPECT_EQ(files.Read("absent", 100), std::nullopt);
}

} // namespace
} // namespace tuskhold
