/*
 * Tests the HTTP client against a small server on the loopback interface. A request returns a
 * transfer object at once, and the transfer advances only while the test steps frames, so the
 * tests call StepUntilDone before they read a result. They cover replies, form encoding,
 * time-outs, cancelling, certificates and the rule on which addresses may be used. Time-outs and
 * trusted certificates are static client settings, which the fixture resets after each test.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/Settings.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

using engine::HttpClient;
using engine::HttpForm;
using engine::HttpTransfer;
using testsupport::LoopbackHttpServer;

namespace {

class HttpClientTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        HttpClient::ResetSettings();
        EngineFixture::TearDown();
    }

    // Steps frames (each with a little real time for the server) until the transfer is done.
    int StepUntilDone(const HttpTransfer& transfer, int maxFrames = 3000) {
        int frames = 0;
        while (!transfer.IsDone() && frames < maxFrames) {
            // The pause gives the server real time to answer; without it the frames could run out
            // before a reply arrives. At 1 ms or more per frame, the default limit allows at least
            // three seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
            ++frames;
        }
        // A failure here is recorded but does not end the calling test, which goes on to read the
        // result.
        EXPECT_TRUE(transfer.IsDone()) << "still running after " << frames << " frames";
        return frames;
    }

    LoopbackHttpServer mServer;
};

TEST_F(HttpClientTest, GetsTextAndBytesOnlyInsideLaterFrames) {
    // The explicit length is required: the data begins with a zero byte, so building from the
    // literal alone would give an empty string.
    const std::string bytes("\x00\x01\xff\x7f binary\x00end", 15);
    mServer.Serve("/text", "こんにちは");
    mServer.On("/bytes", [&](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{200, bytes, "application/octet-stream"};
    });
    auto text = HttpClient::Get(mServer.BaseUrl() + "text");
    auto binary = HttpClient::Get(mServer.BaseUrl() + "bytes", HttpClient::Kind::File);
    EXPECT_FALSE(text->IsDone()) << "a transfer completes only in the frame loop";
    EXPECT_EQ(HttpClient::InFlight(), 2);
    StepUntilDone(*text);
    // Frames advance all transfers together, so this one may already be done, in which case no
    // further frame is stepped.
    StepUntilDone(*binary);
    EXPECT_FALSE(text->Result().IsError()) << text->Result().error;
    EXPECT_EQ(text->Result().status, 200);
    EXPECT_EQ(text->Result().Text(), "こんにちは");
    EXPECT_EQ(binary->Result().body, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(HttpClient::InFlight(), 0);
}

TEST_F(HttpClientTest, SeveralTransfersInFlightEachGetTheirOwnReply) {
    for (int i = 0; i < 6; ++i)
        mServer.Serve("/n" + std::to_string(i), "reply " + std::to_string(i));
    // Holding the pointers keeps all six transfers alive at once, since destroying an unfinished
    // one cancels it. They may finish in any order; each reply carries its own number, so a mix-up
    // would show.
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
    for (int i = 0; i < 6; ++i)
        transfers.push_back(HttpClient::Get(mServer.BaseUrl() + "n" + std::to_string(i)));
    for (auto& t : transfers)
        StepUntilDone(*t);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(transfers[static_cast<std::size_t>(i)]->Result().Text(), "reply " + std::to_string(i));
}

TEST_F(HttpClientTest, UrlEncodedFormArrivesInOrderWithValuesIntact) {
    mServer.Serve("/post", "ok");
    HttpForm form;
    form.AddField("uid", "ABCD-EFGH-IJK");
    form.AddField("flg", 1);
    // Contains the characters that separate or escape form fields, plus a space and non-ASCII
    // text. Unless they are encoded, the server would split the value or read it differently.
    form.AddField("name", "名前 a+b&c=d/%");
    form.AddField("dataVersion", int64_t{2});
    auto transfer = HttpClient::Post(mServer.BaseUrl() + "post", form);
    StepUntilDone(*transfer);
    EXPECT_EQ(transfer->Result().Text(), "ok");
    const auto received = mServer.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"uid", "ABCD-EFGH-IJK"}, {"flg", "1"}, {"name", "名前 a+b&c=d/%"}, {"dataVersion", "2"}};
    // Asserted before the loop, which indexes the received parts by the expected count.
    ASSERT_EQ(received[0].parts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(received[0].parts[i].name, expected[i].first);
        EXPECT_EQ(received[0].parts[i].value, expected[i].second);
    }
}

TEST_F(HttpClientTest, MultipartFormCarriesFieldsAndTheFilePartAsTheServerSeesThem) {
    mServer.Serve("/upload", "1");
    // Zero bytes in the middle and at the end show that the part is sent by length and not as a C
    // string.
    std::vector<uint8_t> zip = {'P', 'K', 3, 4, 0, 0, 0xff, 0x10, 0};
    HttpForm form;
    form.AddField("uid", "ABCD-EFGH-IJK");
    // Adding a file is what turns the form into multipart. It sits between two plain fields so
    // that the order of mixed parts is checked too.
    form.AddFile("file", zip, "backupgamedata", "application/zip");
    form.AddField("after", "x y");
    auto transfer = HttpClient::Post(mServer.BaseUrl() + "upload", form);
    StepUntilDone(*transfer);
    EXPECT_EQ(transfer->Result().Text(), "1");
    const auto received = mServer.Received();
    ASSERT_EQ(received.size(), 1u);
    // rfind with position 0 tests for a prefix. The whole header cannot be compared because a
    // boundary parameter follows.
    EXPECT_EQ(received[0].contentType.rfind("multipart/form-data", 0), 0u) << received[0].contentType;
    const auto& parts = received[0].parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].name, "uid");
    EXPECT_EQ(parts[0].value, "ABCD-EFGH-IJK");
    EXPECT_EQ(parts[0].fileName, "");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].fileName, "backupgamedata");
    EXPECT_EQ(parts[1].contentType, "application/zip");
    EXPECT_EQ(std::vector<uint8_t>(parts[1].value.begin(), parts[1].value.end()), zip);
    EXPECT_EQ(parts[2].name, "after");
    EXPECT_EQ(parts[2].value, "x y");
}

TEST_F(HttpClientTest, ErrorStatusesAreErrorsAndKeepTheirBody) {
    struct Case {
        int status;
        bool isError;
    };
    // The limit lies between 399 and 400. A 204 reply has no body by definition, so an empty one
    // is expected there.
    const std::vector<Case> cases = {{200, false}, {204, false}, {399, false},
                                     {400, true},  {404, true},  {503, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = "/s" + std::to_string(c.status);
        mServer.Serve(path, c.status == 204 ? "" : R"({"f":false})", c.status);
        // The base URL already ends in a slash, so the path's leading one is dropped.
        auto transfer = HttpClient::Get(mServer.BaseUrl() + path.substr(1));
        StepUntilDone(*transfer);
        EXPECT_EQ(transfer->Result().status, c.status);
        // An error status still leaves the body readable, so callers can use what the server said.
        EXPECT_EQ(transfer->Result().IsError(), c.isError) << transfer->Result().error;
        EXPECT_EQ(transfer->Result().Text(), c.status == 204 ? "" : R"({"f":false})");
    }
}

TEST_F(HttpClientTest, RedirectsAreReportedNotFollowed) {
    mServer.On("/moved", [&](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{302, "see elsewhere", "text/plain"};
    });
    mServer.Serve("/elsewhere", "followed");
    auto transfer = HttpClient::Get(mServer.BaseUrl() + "moved");
    StepUntilDone(*transfer);
    EXPECT_EQ(transfer->Result().status, 302);
    EXPECT_EQ(transfer->Result().Text(), "see elsewhere");
    EXPECT_EQ(mServer.CountOf("/elsewhere"), 0);
}

TEST_F(HttpClientTest, StalledServerHitsTheTotalTimeOutAsATransportError) {
    // The handler stalls for 5 s against a limit of 300 ms. Finishing in under 3 s therefore shows
    // that the time-out ended the transfer and not the server's late reply.
    HttpClient::SetTimeouts(
        {std::chrono::milliseconds(2000), std::chrono::milliseconds(300), std::chrono::milliseconds(300)});
    mServer.On("/slow", [&](const LoopbackHttpServer::Request&) {
        mServer.Stall(std::chrono::seconds(5));
        return LoopbackHttpServer::Reply{200, "late", "text/plain"};
    });
    const auto started = std::chrono::steady_clock::now();
    auto transfer = HttpClient::Get(mServer.BaseUrl() + "slow");
    StepUntilDone(*transfer);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(transfer->Result().IsError());
    EXPECT_NE(transfer->Result().error.find("timed out"), std::string::npos) << transfer->Result().error;
    EXPECT_EQ(transfer->Result().Text(), "");
    EXPECT_LT(took, std::chrono::seconds(3));
    mServer.Release();
}

TEST_F(HttpClientTest, DestroyingAnUnfinishedTransferCancelsIt) {
    mServer.On("/slow", [&](const LoopbackHttpServer::Request&) {
        mServer.Stall(std::chrono::seconds(5));
        return LoopbackHttpServer::Reply{200, "late", "text/plain"};
    });
    mServer.Serve("/quick", "quick");
    auto slow = HttpClient::Get(mServer.BaseUrl() + "slow");
    auto quick = HttpClient::Get(mServer.BaseUrl() + "quick");
    StepUntilDone(*quick);
    // The frames that finished the quick transfer also drove the slow one, which is still waiting
    // for its reply.
    EXPECT_EQ(HttpClient::InFlight(), 1);
    slow.reset();
    // Cancelling takes effect in the destructor, with no frame in between. The frames stepped next
    // show that the loop copes with the transfer having gone.
    EXPECT_EQ(HttpClient::InFlight(), 0);
    StepFrames(3);
    mServer.Release();
}

TEST_F(HttpClientTest, SelfSignedServerIsRefusedUnlessItsCertificateIsTrusted) {
    auto files = LoopbackHttpServer::MakeSelfSignedCertificate(Env().Root());
    LoopbackHttpServer tls(files.certificate, files.key);
    tls.Serve("/secure", "secret");
    ASSERT_EQ(tls.BaseUrl().rfind("https://", 0), 0u);

    // The refusal must be tested first, because trusting the certificate changes a setting that
    // applies to later requests.
    auto untrusted = HttpClient::Get(tls.BaseUrl() + "secure");
    StepUntilDone(*untrusted);
    EXPECT_TRUE(untrusted->Result().IsError());
    EXPECT_NE(untrusted->Result().error.find("certificate"), std::string::npos) << untrusted->Result().error;
    // No part of the reply may reach the caller when the certificate is refused.
    EXPECT_EQ(untrusted->Result().Text(), "");

    HttpClient::SetTrustedCertificates(files.certificate);
    auto trusted = HttpClient::Get(tls.BaseUrl() + "secure");
    StepUntilDone(*trusted);
    EXPECT_FALSE(trusted->Result().IsError()) << trusted->Result().error;
    EXPECT_EQ(trusted->Result().Text(), "secret");
}

TEST_F(HttpClientTest, OnlyHttpsOrLoopbackPlainHttpIsAllowed) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"https://game.example/api/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.45.6.7/x", true},
        {"http://[::1]:9000/x", true},
        {"HTTP://127.0.0.1/x", true},
        {"http://game.example/x", false},
        {"http://localhost/x", false},
        {"http://10.0.0.1/x", false},
        {"http://127.0.0.1.game.example/x", false},
        {"http://[::2]/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(HttpClient::IsAllowedUrl(c.url, &why), c.allowed) << c.url;
        // The reason is filled in exactly when the address is refused.
        EXPECT_EQ(why.empty(), c.allowed) << c.url << ": " << why;
    }
}

TEST_F(HttpClientTest, PlainHttpToAnotherHostFailsAtTheNextFrameWithoutConnecting) {
    // 192.0.2.0/24 is reserved for documentation: a real attempt would hang until the time-out.
    auto transfer = HttpClient::Get("http://192.0.2.1/resources/x");
    // Even a refusal known at once is delivered through the frame loop, so callers handle one kind
    // of completion.
    EXPECT_FALSE(transfer->IsDone());
    Step();
    ASSERT_TRUE(transfer->IsDone());
    EXPECT_TRUE(transfer->Result().IsError());
    EXPECT_NE(transfer->Result().error.find("loopback"), std::string::npos) << transfer->Result().error;
    // Status 0 means that there was no HTTP reply at all.
    EXPECT_EQ(transfer->Result().status, 0);
}

TEST_F(HttpClientTest, ServerBaseSettingMustBeHttpsOrLoopback) {
    nlohmann::json values = {{"serverBaseUrl", mServer.BaseUrl()}};
    engine::Settings::SetForTest(values);
    EXPECT_EQ(engine::Settings::ServerBaseUrl(), mServer.BaseUrl());
    values["serverBaseUrl"] = "http://game.example/";
    // Storing the bad value succeeds; the check happens when ServerBaseUrl reads it.
    engine::Settings::SetForTest(values);
    EXPECT_THROW(engine::Settings::ServerBaseUrl(), engine::SettingsError);
    // Settings are static and the fixture's own TearDown resets only HttpClient, so the test
    // clears them itself.
    engine::Settings::Reset();
}

TEST(HttpUrlTest, ValuesArePercentEncoded) {
    struct Case {
        std::string value;
        std::string encoded;
    };
    // Encoding works on UTF-8 bytes, so the two Japanese characters become six escapes. A space
    // becomes %20 and not a plus sign, and a slash is escaped as well, so a value cannot add path
    // segments.
    const std::vector<Case> cases = {
        {"ABCD-EFGH-IJK", "ABCD-EFGH-IJK"},
        {"a b", "a%20b"},
        {"a+b&c=d", "a%2Bb%26c%3Dd"},
        {"../x?y#z", "..%2Fx%3Fy%23z"},
        {"日本", "%E6%97%A5%E6%9C%AC"},
        {"~_.", "~_."},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpClient::PercentEncode(c.value), c.encoded) << c.value;
    EXPECT_EQ(HttpClient::WithQuery("https://h/p.php", {{"uid", "a b"}, {"dataVersion", "2"}}),
              "https://h/p.php?uid=a%20b&dataVersion=2");
    // An address that already has a query is extended with & instead of a second question mark.
    EXPECT_EQ(HttpClient::WithQuery("https://h/p.php?x=1", {{"uid", "&"}}), "https://h/p.php?x=1&uid=%26");
}

} // namespace
