/*
 * Checks how DataSerializer keeps objects under string keys, both in memory and as files. SetData
 * stores an object in the cache and writes it only when asked to apply; GetData prefers the cached
 * copy and otherwise reads the file. A file is one flags byte followed by the serialized object,
 * which may be gzipped and then encrypted. Settings and cache are static, so the fixture resets
 * them around each test, and a test that wants the file read must first drop the cached copy with
 * RemoveData(key, false) or a reset.
 */
#include "data/save/DataSerializer.h"

#include "data/save/CryptoUtil.h"
#include "data/save/GZip.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/save/UserData.h"
#include "engine/core/GameError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "tests/data/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using Box = UserData::DataBox;

// Test-only key and IV; the game's come from the deployment settings.
const std::string TEST_KEY = "testkey0testkey1testkey2testkey3";
// 16 characters, the block size of AES, as the key above has the 32 that AES-256 needs; neither
// gets padded.
const std::string TEST_IV = "testiv0123456789";

class DataSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the static path at this test's folder, so that GetFilePath leads into it and the
        // files vanish with mDir.
        engine::Paths::SetPrivateFilesPath(mDir / "files");
        DataSerializer::Reset();
    }
    void TearDown() override {
        // Both hold static state that would otherwise reach the next test, including a path to a
        // folder that is about to be removed.
        DataSerializer::Reset();
        engine::Paths::Reset();
    }

    static Box SampleBox() {
        Box box;
        box.DatabaseVersion = 2;
        box.UserId = "user-1";
        box.UserName = "まどか";
        box.Tutorial2 = true;
        box.mDbData = {1, 2, 3, 4, 5};
        return box;
    }

    // A file that cannot be read gives an empty vector, so callers that need the file check for
    // that or use at().
    static std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
        return engine::Files::ReadAllBytes(path).value_or(std::vector<uint8_t>{});
    }

    // Puts bytes in the key's place without going through SetData, so the cache does not learn of
    // them. The folder is created first because the serializer may not have written anything yet.
    static void WriteRaw(std::string_view key, const std::vector<uint8_t>& bytes) {
        engine::Files::CreateDirectories(DataSerializer::GetFilePath(key).parent_path());
        engine::Files::WriteAllBytesAtomic(DataSerializer::GetFilePath(key), bytes);
    }

    TempDir mDir;
};

TEST_F(DataSerializerTest, FileNameIsTheHexSha256OfTheKey) {
    EXPECT_EQ(DataSerializer::GetFilePath("backupgamedata"),
              mDir / "files" / "serialize_data" /
                  "53415e50d08e7a466aaa8ac662fab8119430135eace94b4de5dd316cdcda0845");
    EXPECT_EQ(DataSerializer::GetFilePath("recvgamedata1"), DataSerializer::GetFilePath("recvgamedata1"));
    EXPECT_NE(DataSerializer::GetFilePath("recvgamedata1"), DataSerializer::GetFilePath("recvgamedata2"));
    // The digests of "abc" are well-known test values for MD5 and SHA-1.
    EXPECT_EQ(CryptoUtil::Hash("abc", CryptoUtil::HashAlgorithm::MD5), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CryptoUtil::Hash("abc", CryptoUtil::HashAlgorithm::SHA1),
              "a9993e364706816aba3e25717850c26c9cd0d89d");
    // 3 is not one of the algorithms, and the cast lets it through the type check, so Hash has to
    // refuse it itself.
    EXPECT_THROW(CryptoUtil::Hash("abc", static_cast<CryptoUtil::HashAlgorithm>(3)), engine::ArgumentError);
}

TEST_F(DataSerializerTest, FlagsByteSaysHowThePayloadIsStored) {
    struct Case {
        bool compress;
        bool encrypt;
        uint8_t flags;
    };
    // Bit 0 stands for encryption and bit 1 for compression, so both together give 1 + 2 = 3.
    const Case cases[] = {{false, false, 0}, {false, true, 1}, {true, false, 2}, {true, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        // Drops the key of the case before; without this the compress-only case after an encrypted
        // one would write 3 instead of 2.
        DataSerializer::Reset();
        DataSerializer::EnableCompression(c.compress);
        if (c.encrypt) {
            DataSerializer::EnableEncryption(TEST_KEY, TEST_IV);
        }
        DataSerializer::SetData("box", SampleBox(), true);
        std::vector<uint8_t> file = FileBytes(DataSerializer::GetFilePath("box"));
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file[0], c.flags);
        if (!c.compress && !c.encrypt) {
            EXPECT_EQ(std::vector<uint8_t>(file.begin() + 1, file.end()), SampleBox().Serialize());
        }

        // Forgets the cached box but leaves the file, so the read below has to decode the bytes
        // just written.
        DataSerializer::RemoveData("box", false);
        std::optional<Box> read = DataSerializer::GetData<Box>("box");
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(*read == SampleBox());
    }
}

TEST_F(DataSerializerTest, BoxWithARealDatabaseFileSurvivesTheRoundTrip) {
    SqliteDatabase db(mDir.EmptyDatabase("gamedata.db"));
    db.ExecuteNonQuery("CREATE TABLE GameTransaction (id INTEGER PRIMARY KEY, name TEXT);");
    db.ExecuteNonQuery("INSERT INTO GameTransaction VALUES (1, ?);", {"ゆうしゃ"});

    DataSerializer::EnableEncryption(TEST_KEY, TEST_IV);
    DataSerializer::EnableCompression(true);
    Box box = SampleBox();
    box.mDbData = FileBytes(mDir / "gamedata.db");
    DataSerializer::SetData("backupgamedata", box, true);

    DataSerializer::Reset();
    // Only the key and IV have to be given again. That the payload is gzipped is read from the
    // file's flags byte, so compression is not switched back on.
    DataSerializer::EnableEncryption(TEST_KEY, TEST_IV);
    std::optional<Box> read = DataSerializer::GetData<Box>("backupgamedata");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(*read == box);

    // Goes beyond comparing bytes: the restored copy has to open as a database and give its row
    // back.
    engine::Files::WriteAllBytesAtomic(mDir / "installed.db", read->mDbData);
    SqliteDatabase installed(mDir / "installed.db");
    DataTable rows = installed.ExecuteQuery("SELECT name FROM GameTransaction;");
    ASSERT_EQ(rows.RowCount(), 1u);
    EXPECT_EQ(*rows[0].Find("name"), DbValue(std::string("ゆうしゃ")));
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        // High half first: the letter k, 0x6b, becomes "6b".
        text += HEX[b >> 4];
        text += HEX[b & 0x0F];
    }
    return text;
}

TEST_F(DataSerializerTest, FilesDecryptAndInflateWithTheStandardTools) {
    // The shell returns non-zero if either tool is missing, and the test is then skipped rather
    // than failed.
    if (std::system("command -v openssl >/dev/null 2>&1 && command -v gunzip >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "openssl or gunzip command not available";
    }
    struct Case {
        std::string key;
        std::optional<std::string> iv;
        std::string expectedKeyText;
        std::string expectedIvText;
    };
    const Case cases[] = {
        {TEST_KEY, TEST_IV, TEST_KEY, TEST_IV},
        // A short key is padded with blanks; without an IV the padded key's first 16 characters serve.
        {"shortkey", std::nullopt, "shortkey" + std::string(24, ' '), "shortkey" + std::string(8, ' ')},
        {"k", std::string("iv"), "k" + std::string(31, ' '), "iv" + std::string(14, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        DataSerializer::EnableEncryption(c.key, c.iv);
        DataSerializer::EnableCompression(true);
        DataSerializer::SetData("sendgamedata", SampleBox(), true);

        std::vector<uint8_t> file = FileBytes(DataSerializer::GetFilePath("sendgamedata"));
        ASSERT_EQ(file.at(0), 3);
        // The flags byte is not part of the ciphertext, so it is cut off before openssl gets the
        // file.
        engine::Files::WriteAllBytesAtomic(mDir / "payload.bin",
                                           std::vector<uint8_t>(file.begin() + 1, file.end()));
        // openssl takes the raw key and IV as hex digits. The expected padded texts are used here,
        // not c.key, so a serializer that padded differently would give a file that does not
        // decrypt.
        std::string keyHex = Hex({c.expectedKeyText.begin(), c.expectedKeyText.end()});
        std::string ivHex = Hex({c.expectedIvText.begin(), c.expectedIvText.end()});
        std::string dir = mDir.Path().string();
        // Decrypting comes before inflating, which fixes the order on writing: gzip first, then
        // AES-256 in CBC mode.
        std::string command = "openssl enc -d -aes-256-cbc -K " + keyHex + " -iv " + ivHex + " -in '" + dir +
                              "/payload.bin' -out '" + dir + "/payload.gz' && gunzip -c '" + dir +
                              "/payload.gz' > '" + dir + "/plain.bin'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(FileBytes(mDir / "plain.bin"), SampleBox().Serialize());
    }
}

TEST_F(DataSerializerTest, MalformedFilesFailAndChangeNothing) {
    DataSerializer::EnableEncryption(TEST_KEY, TEST_IV);
    DataSerializer::EnableCompression(true);
    DataSerializer::SetData("good", SampleBox(), true);
    const std::vector<uint8_t> good = FileBytes(DataSerializer::GetFilePath("good"));
    const std::vector<uint8_t> plainBox = SampleBox().Serialize();
    const std::vector<uint8_t> gzBox = GZip::Compress(plainBox);
    // Builds a file from a flags byte and a payload. The vector is taken by value, so the shared
    // sample bytes stay unchanged for other cases.
    auto file = [](uint8_t flags, std::vector<uint8_t> payload) {
        payload.insert(payload.begin(), flags);
        return payload;
    };
    auto plus = [](std::vector<uint8_t> bytes, std::vector<uint8_t> more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return bytes;
    };

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<std::string> key;
    };
    // Each entry breaks one stage of reading. Cutting 5 bytes leaves a ciphertext that is no
    // multiple of the 16-byte block, and cutting 4 removes the length field that ends a gzip
    // stream. The capped entry is tiny on disk, as zeros pack well, yet inflates to one byte over
    // MAX_PAYLOAD_SIZE. Extra bytes are refused both after the gzip stream and after the box.
    std::vector<Case> cases = {
        {"empty", {}, TEST_KEY},
        {"flags byte only", {0}, TEST_KEY},
        {"unknown flag bit", file(4, plainBox), TEST_KEY},
        {"encrypted bit without a key", good, std::nullopt},
        {"wrong key", good, "otherkey" + TEST_KEY.substr(8)},
        {"compressed bit on non-gzip", file(2, plainBox), TEST_KEY},
        {"truncated ciphertext", std::vector<uint8_t>(good.begin(), good.end() - 5), TEST_KEY},
        {"truncated gzip", file(2, std::vector<uint8_t>(gzBox.begin(), gzBox.end() - 4)), TEST_KEY},
        {"truncated box", file(0, std::vector<uint8_t>(plainBox.begin(), plainBox.end() - 1)), TEST_KEY},
        {"inflating past the cap",
         file(2, GZip::Compress(std::vector<uint8_t>(DataSerializer::MAX_PAYLOAD_SIZE + 1))), TEST_KEY},
        {"trailing bytes after gzip", file(2, plus(gzBox, {0})), TEST_KEY},
        {"trailing bytes after the box", file(0, plus(plainBox, {0})), TEST_KEY},
        {"not a box", file(0, {'X', 'X', 'X', 'X', 1, 0, 0, 0}), TEST_KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without a key passes no IV either, which switches encryption off and leaves the
        // encrypted file without anything to open it.
        DataSerializer::EnableEncryption(c.key, c.key ? std::optional<std::string>(TEST_IV) : std::nullopt);
        WriteRaw("bad", c.bytes);
        EXPECT_THROW(DataSerializer::GetData<Box>("bad"), SerializationError);
        // A failed read must not delete or rewrite the file it could not read, nor touch another
        // key's file.
        EXPECT_EQ(FileBytes(DataSerializer::GetFilePath("bad")), c.bytes);
        EXPECT_EQ(FileBytes(DataSerializer::GetFilePath("good")), good);
        // Nothing was cached for the failed key: without its file it reads as nothing.
        engine::Files::Delete(DataSerializer::GetFilePath("bad"));
        EXPECT_FALSE(DataSerializer::GetData<Box>("bad").has_value());
        EXPECT_FALSE(DataSerializer::ExistsData("bad"));
    }
    DataSerializer::EnableEncryption(TEST_KEY, TEST_IV);
    EXPECT_TRUE(DataSerializer::GetData<Box>("good") == SampleBox());
}

TEST_F(DataSerializerTest, FailedReadKeepsTheCachedCopyOfTheKey) {
    DataSerializer::SetData("key", SampleBox(), false);
    WriteRaw("key", {0, 1, 2});
    // The cached box is returned although the file now holds rubbish. Once the cache entry is
    // removed, the same call reaches the file and raises.
    EXPECT_TRUE(DataSerializer::GetData<Box>("key") == SampleBox());
    DataSerializer::RemoveData("key", false);
    EXPECT_THROW(DataSerializer::GetData<Box>("key"), SerializationError);
}

TEST_F(DataSerializerTest, RemoveWithoutApplyForgetsTheCacheAndNeverReadsTheFile) {
    Box first = SampleBox();
    DataSerializer::SetData("recvgamedata1", first, true);

    // A received payload replaces the file; the next read must take it, not the cached box.
    Box received = SampleBox();
    received.UserId = "received";
    std::vector<uint8_t> payload = received.Serialize();
    // Flags 0 marks the payload as neither compressed nor encrypted.
    payload.insert(payload.begin(), 0);
    WriteRaw("recvgamedata1", payload);
    // The file already holds the received box, but the cached one still wins.
    EXPECT_EQ(DataSerializer::GetData<Box>("recvgamedata1")->UserId, "user-1");
    DataSerializer::RemoveData("recvgamedata1", false);
    EXPECT_EQ(DataSerializer::GetData<Box>("recvgamedata1")->UserId, "received");

    // A leftover file that no longer reads does not stop the removal.
    WriteRaw("recvgamedata2", {0xff, 0xff});
    EXPECT_NO_THROW(DataSerializer::RemoveData("recvgamedata2", false));
    EXPECT_TRUE(engine::Files::Exists(DataSerializer::GetFilePath("recvgamedata2")));
    // With apply set the file goes too, and its contents need not be readable for that.
    EXPECT_NO_THROW(DataSerializer::RemoveData("recvgamedata2", true));
    EXPECT_FALSE(engine::Files::Exists(DataSerializer::GetFilePath("recvgamedata2")));
    EXPECT_FALSE(DataSerializer::ExistsData("recvgamedata2"));
}

TEST_F(DataSerializerTest, WritesHappenOnlyOnApply) {
    DataSerializer::SetData("a", SampleBox(), false);
    DataSerializer::SetData("b", SampleBox(), false);
    EXPECT_TRUE(DataSerializer::ExistsData("a"));
    EXPECT_FALSE(engine::Files::Exists(DataSerializer::GetFilePath("a")));
    DataSerializer::Apply("a");
    EXPECT_TRUE(engine::Files::Exists(DataSerializer::GetFilePath("a")));
    EXPECT_FALSE(engine::Files::Exists(DataSerializer::GetFilePath("b")));
    // Writes what Apply("a") left behind: b was so far only in memory.
    DataSerializer::ApplyAll();
    EXPECT_TRUE(engine::Files::Exists(DataSerializer::GetFilePath("b")));

    DataSerializer::ClearAllData();
    EXPECT_FALSE(DataSerializer::ExistsData("a"));
    EXPECT_FALSE(DataSerializer::ExistsData("b"));
    // The given default comes back. A file of a left on disk would have been read and returned
    // "user-1", so the clear reached the files as well as the cache.
    EXPECT_EQ(DataSerializer::GetData<Box>("a", Box()).UserId, "");
}

// A second storable type with the same Serialize and Deserialize pair as the box. It takes one
// byte, so only values from 0 to 255 survive, and it refuses any other length, as
// SerializationError requires of malformed input.
struct OtherRecord {
    int value = 0;
    std::vector<uint8_t> Serialize() const { return {static_cast<uint8_t>(value)}; }
    static OtherRecord Deserialize(std::span<const uint8_t> bytes) {
        if (bytes.size() != 1) {
            throw SerializationError("not an OtherRecord");
        }
        return {bytes[0]};
    }
};

TEST_F(DataSerializerTest, ReadingAnotherTypeRaises) {
    DataSerializer::SetData("k", OtherRecord{7}, true);
    // The cached object is an OtherRecord, and asking for a Box raises without losing it: the next
    // line still reads 7.
    EXPECT_THROW(DataSerializer::GetData<Box>("k"), SerializationError);
    EXPECT_EQ(DataSerializer::GetData<OtherRecord>("k")->value, 7);
    DataSerializer::RemoveData("k", false);
    // Now the file is read, and its single payload byte is no box.
    EXPECT_THROW(DataSerializer::GetData<Box>("k"), SerializationError);
}

TEST_F(DataSerializerTest, KeysThatCannotMakeAnAesKeyAreRefused) {
    // 32 characters of which one takes three bytes: 34 bytes, not an AES-256 key.
    EXPECT_THROW(DataSerializer::EnableEncryption("鍵" + std::string(31, 'k'), TEST_IV),
                 engine::ArgumentError);
    DataSerializer::SetData("plain", SampleBox(), true);
    // The refused key was not taken over even in part: the next file is written unencrypted, with
    // flags 0.
    EXPECT_EQ(FileBytes(DataSerializer::GetFilePath("plain")).at(0), 0);
}

} // namespace
