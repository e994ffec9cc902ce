/*
 * Tests the file helpers, above all that a save replaces its target whole or not at all. A save
 * writes a temporary file beside the target and then renames it; a hook between those two steps
 * lets the tests look at the directory or break off there. Most breaks are simulated by an
 * exception, but one test starts this program again as a child that really kills itself. The hook
 * and the durability switch are shared static state, so the fixture resets them after each test.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/GameError.h"
#include "tests/engine/platform/TempDir.h"

using engine::Files;
using engine::IoError;
using engine::testing::TempDir;

extern char** environ;

namespace {

constexpr const char* KILLED_SAVE_VARIABLE = "FILES_TEST_KILLED_SAVE";

// The child's side of the kill test: a fresh process of this program, started with the variable
// set to a target, saves a large file there and SIGKILLs itself between writing and renaming.
class KilledSaveEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // In an ordinary run the variable is unset and nothing happens. In the child this runs
        // before any test, and the process should die inside the save. Reaching _exit(3) means the
        // hook never fired, which the parent sees as a normal exit.
        const char* target = std::getenv(KILLED_SAVE_VARIABLE);
        if (target == nullptr) return;
        Files::SetFaultHookBeforeRename([](const std::filesystem::path&) { ::raise(SIGKILL); });
        Files::WriteAllBytesAtomic(target, std::vector<uint8_t>(256 * 1024, 0x5A));
        ::_exit(3);
    }
};

// Registered during static initialisation because googletest needs its environments before the
// tests run. Googletest takes ownership of the object and deletes it.
[[maybe_unused]] ::testing::Environment* const sKilledSave =
    ::testing::AddGlobalTestEnvironment(new KilledSaveEnvironment);

// A new process rather than a fork: a forked sanitized process is slow and shares our state.
int SaveInAChildAndKillIt(const std::filesystem::path& target) {
    // Returns the number of the signal that ended the child, or -1 if it could not be started,
    // could not be waited for or exited normally. The filter names the running test, so the child
    // selects that one alone.
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        env.emplace_back(*entry);
    env.push_back(std::string(KILLED_SAVE_VARIABLE) + "=" + target.string());
    std::vector<char*> argv{exe.data(), filter.data(), nullptr};
    // Pointers are taken only once env is complete: a later push_back could move the strings and
    // leave the pointers dangling. Both arrays must end in a null pointer.
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

// Unrelated to IoError, so a test that expects it also shows that the hook's exception leaves
// Files unchanged.
struct SimulatedKill {};

// Lists one level only, files and directories alike. Sorting is needed because directory iteration
// has no defined order.
std::vector<std::string> DirectoryNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override {
        Files::SetFaultHookBeforeRename(nullptr);
        Files::SetDurableWrites(true);
    }
    TempDir mDir;
};

} // namespace

TEST_F(FilesTest, ReadOfMissingFileOrDirectoryIsNothing) {
    EXPECT_FALSE(Files::ReadAllText(mDir / "missing").has_value());
    EXPECT_FALSE(Files::ReadAllBytes(mDir / "missing").has_value());
    EXPECT_FALSE(Files::ReadAllText(mDir.Path()).has_value());
    EXPECT_FALSE(Files::Exists(mDir / "missing"));
}

TEST_F(FilesTest, WriteThenReadRoundTripsBytesIncludingZeros) {
    std::vector<uint8_t> bytes{0, 1, 255, 0, 10, 13};
    Files::WriteAllBytesAtomic(mDir / "b.bin", bytes);
    EXPECT_EQ(Files::ReadAllBytes(mDir / "b.bin"), bytes);

    Files::WriteAllTextAtomic(mDir / "t.txt", "日本語\nline");
    EXPECT_EQ(Files::ReadAllText(mDir / "t.txt"), "日本語\nline");
    // Reading an empty file gives an empty string, as distinct from the empty optional of a
    // missing one.
    Files::WriteAllTextAtomic(mDir / "t.txt", "");
    EXPECT_EQ(Files::ReadAllText(mDir / "t.txt"), "");
    // The exact listing shows that finished saves leave no temporary files behind.
    EXPECT_EQ(DirectoryNames(mDir.Path()), (std::vector<std::string>{"b.bin", "t.txt"}));
}

TEST_F(FilesTest, KillBeforeRenameLeavesOldFileWhole) {
    Files::WriteAllTextAtomic(mDir / "state", "old");
    Files::SetFaultHookBeforeRename([](const std::filesystem::path&) { throw SimulatedKill{}; });
    EXPECT_THROW(Files::WriteAllTextAtomic(mDir / "state", "new contents"), SimulatedKill);
    EXPECT_EQ(Files::ReadAllText(mDir / "state"), "old");

    // The next run meets the abandoned temporary file and must still replace the target.
    Files::SetFaultHookBeforeRename(nullptr);
    Files::WriteAllTextAtomic(mDir / "state", "newer");
    EXPECT_EQ(Files::ReadAllText(mDir / "state"), "newer");
}

TEST_F(FilesTest, WritesWithoutSyncStayAtomic) {
    // Giving up durability must not give up the order of writing first and renaming last, for
    // saves and copies alike.
    Files::SetDurableWrites(false);
    Files::WriteAllTextAtomic(mDir / "state", "old");
    Files::SetFaultHookBeforeRename([](const std::filesystem::path&) { throw SimulatedKill{}; });
    EXPECT_THROW(Files::WriteAllTextAtomic(mDir / "state", "new"), SimulatedKill);
    EXPECT_EQ(Files::ReadAllText(mDir / "state"), "old");
    Files::SetFaultHookBeforeRename(nullptr);
    Files::CopyAtomic(mDir / "state", mDir / "copy");
    EXPECT_EQ(Files::ReadAllText(mDir / "copy"), "old");
}

TEST_F(FilesTest, TemporaryFileHoldsTheNewContentsCompletelyBeforeRename) {
    std::string seen;
    Files::SetFaultHookBeforeRename([&](const std::filesystem::path& target) {
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            // The directory holds nothing else, so an entry other than the target is the temporary
            // file.
            if (entry.path() != target) seen = *Files::ReadAllText(entry.path());
        }
    });
    Files::WriteAllTextAtomic(mDir / "state", "complete");
    EXPECT_EQ(seen, "complete");
    EXPECT_EQ(DirectoryNames(mDir.Path()), (std::vector<std::string>{"state"}));
}

TEST_F(FilesTest, FailedWriteThrowsIoErrorAndKeepsOldFile) {
    EXPECT_THROW(Files::WriteAllTextAtomic(mDir / "no-such-dir" / "f", "x"), IoError);

    Files::WriteAllTextAtomic(mDir / "target", "old");
    // A directory in the way makes the rename fail after the temporary file was written.
    std::filesystem::create_directory(mDir / "blocked");
    std::filesystem::create_directory(mDir / "blocked" / "inner");
    EXPECT_THROW(Files::WriteAllTextAtomic(mDir / "blocked", "x"), IoError);
    EXPECT_EQ(Files::ReadAllText(mDir / "target"), "old");
    // After an IoError the temporary file is gone, unlike after a kill, where it stays behind.
    EXPECT_EQ(DirectoryNames(mDir.Path()), (std::vector<std::string>{"blocked", "target"}));
}

TEST_F(FilesTest, CopyAtomicReplacesTargetAndFailsOnMissingSource) {
    std::vector<uint8_t> big(300 * 1024);
    // The values wrap at 256: index 37 gives 259, stored as 3. As 7 is odd, each run of 256 bytes
    // contains every byte value once.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i * 7);
    Files::WriteAllBytesAtomic(mDir / "src", big);
    Files::WriteAllTextAtomic(mDir / "dst", "old");
    Files::CopyAtomic(mDir / "src", mDir / "dst");
    EXPECT_EQ(Files::ReadAllBytes(mDir / "dst"), big);

    EXPECT_THROW(Files::CopyAtomic(mDir / "missing", mDir / "dst"), IoError);
    EXPECT_EQ(Files::ReadAllBytes(mDir / "dst"), big);

    Files::WriteAllTextAtomic(mDir / "other", "o");
    Files::SetFaultHookBeforeRename([](const std::filesystem::path&) { throw SimulatedKill{}; });
    EXPECT_THROW(Files::CopyAtomic(mDir / "src", mDir / "other"), SimulatedKill);
    EXPECT_EQ(Files::ReadAllText(mDir / "other"), "o");
}

TEST_F(FilesTest, DeleteAndDeleteRecursive) {
    Files::CreateDirectories(mDir / "a" / "b" / "c");
    Files::WriteAllTextAtomic(mDir / "a" / "b" / "f", "x");
    Files::WriteAllTextAtomic(mDir / "single", "x");

    EXPECT_TRUE(Files::Delete(mDir / "single"));
    EXPECT_FALSE(Files::Delete(mDir / "single"));
    // A directory with contents is an error here, whereas a missing path merely returns false.
    EXPECT_THROW(Files::Delete(mDir / "a"), IoError);

    // The count includes directories and the root itself: a, a/b, a/b/c and a/b/f make 4.
    EXPECT_EQ(Files::DeleteRecursive(mDir / "a"), 4u);
    EXPECT_FALSE(Files::Exists(mDir / "a"));
    EXPECT_EQ(Files::DeleteRecursive(mDir / "a"), 0u);
}

TEST_F(FilesTest, CreateDirectoriesOverAFileThrows) {
    Files::WriteAllTextAtomic(mDir / "file", "x");
    EXPECT_THROW(Files::CreateDirectories(mDir / "file" / "sub"), IoError);
    Files::CreateDirectories(mDir / "x" / "y");
    // Creating a directory that already exists is not an error.
    Files::CreateDirectories(mDir / "x" / "y");
    EXPECT_TRUE(std::filesystem::is_directory(mDir / "x" / "y"));
}

TEST_F(FilesTest, LastWriteTimeIsUtcMillisecondsSinceEpoch) {
    EXPECT_FALSE(Files::LastWriteTimeUtc(mDir / "missing").has_value());
    Files::WriteAllTextAtomic(mDir / "f", "x");
    // 2021-01-01T00:00:00.250Z
    timespec times[2] = {{1609459200, 250000000}, {1609459200, 250000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (mDir / "f").c_str(), times, 0), 0);
    EXPECT_EQ(Files::LastWriteTimeUtc(mDir / "f"), 1609459200250);
}

TEST_F(FilesTest, StaleTemporaryFilesOfAKilledSaveAreRemovedAndNothingElse) {
    Files::CreateDirectories(mDir / "box");
    Files::WriteAllTextAtomic(mDir / "box" / "save", "old");
    ASSERT_EQ(SaveInAChildAndKillIt(mDir / "box" / "save"), SIGKILL);
    std::vector<std::string> left = DirectoryNames(mDir / "box");
    // The old save and the abandoned temporary file. A dot sorts before letters, so the temporary
    // file is left[0].
    ASSERT_EQ(left.size(), 2u);
    ASSERT_TRUE(Files::IsAtomicTemporaryName(left[0])) << left[0];
    // The full size shows that the child died after writing everything and before the rename.
    EXPECT_EQ(std::filesystem::file_size(mDir / "box" / left[0]), 256u * 1024u);

    // Names close to the pattern belong to someone else and stay.
    const std::vector<std::string> kept = {
        "save.tmp-AbC123",   // no leading dot
        ".save.tmp-AbC12",   // five random characters
        ".save.tmp-AbC1234", // seven
        ".save.tmp-AbC12_",  // not a letter or digit
        "..tmp-AbC123",      // no target name
        ".save.temp-AbC123",
    };
    for (const std::string& name : kept)
        Files::WriteAllTextAtomic(mDir / name, "keep");
    std::ofstream(mDir / ".gamedata.db.tmp-q9Z0aB") << "stale";
    Files::CreateDirectories(mDir / "box" / "deeper");
    std::ofstream(mDir / "box" / "deeper" / ".other.tmp-q9Z0aB") << "not ours";
    std::filesystem::create_directory(mDir / ".dir.tmp-AAAAAA");

    // The two removed are the child's file in box and the .gamedata.db one at the top. The sweep
    // covers the given directory and its direct subdirectories, so the match inside box/deeper
    // stays, as does the directory whose name fits the pattern.
    EXPECT_EQ(Files::RemoveStaleTemporaryFiles(mDir.Path()), 2u);
    EXPECT_EQ(DirectoryNames(mDir / "box"), (std::vector<std::string>{"deeper", "save"}));
    EXPECT_EQ(DirectoryNames(mDir / "box" / "deeper"), (std::vector<std::string>{".other.tmp-q9Z0aB"}));
    EXPECT_EQ(Files::ReadAllText(mDir / "box" / "save"), "old");
    std::vector<std::string> expected = kept;
    expected.push_back("box");
    expected.push_back(".dir.tmp-AAAAAA");
    // Sorted the same way as DirectoryNames, since the vectors are compared element by element.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DirectoryNames(mDir.Path()), expected);
    EXPECT_EQ(Files::RemoveStaleTemporaryFiles(mDir / "missing"), 0u);
}
