/*
 * Runs HttpManager, HttpGetJsonDataHelper and JsonRecordReader against a loopback server, checking
 * what listeners hear, how many requests arrive and when replies are delivered. A typical test
 * starts a request, steps frames until a condition holds, then settles for more frames so that a
 * duplicate or unwanted callback would show. The base fixture holds the server and one scene
 * component that acts both as owner of requests and as listener. The JSON fixture adds the helper,
 * which asks again after a bad reply, and the reader is also tested alone.
 */
#include "foundation/HttpManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpClient.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/HttpGetJsonDataHelper.h"
#include "foundation/JsonRecordReader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using testsupport::LoopbackHttpServer;

// Owns a request in the tests that remove the owner, while a separate listener lives on to show
// that nothing was reported.
class Host : public BaseBehaviour {};

// A scene component that hears every kind of reply and keeps what it heard.
class Recorder : public BaseBehaviour, public HttpManagerListener, public HttpPushEventListener {
public:
    // One callback as it was heard. Text replies leave bytes empty and binary replies leave text
    // empty; frame lets a test prove that delivery came later than the request.
    struct Heard {
        std::string kind;
        std::string text;
        std::vector<uint8_t> bytes;
        bool isError = false;
        int64_t frame = 0;
    };
    void OnHttpGetAsciiData(const std::string& data, bool isError) override {
        heard.push_back({"ascii", data, {}, isError, engine::Time::FrameCount()});
    }
    void OnHttpGetBinaryData(const std::vector<uint8_t>& data, bool isError) override {
        heard.push_back({"binary", {}, data, isError, engine::Time::FrameCount()});
    }
    void OnFinishPushData(bool isError, const std::string& data) override {
        heard.push_back({"push", data, {}, isError, engine::Time::FrameCount()});
    }
    // Grows in order of arrival, which need not be the order of the requests, so a test with
    // several requests tells entries apart by kind.
    std::vector<Heard> heard;
};

struct Record {
    int a = 0;
    std::string b;
    std::vector<int> c;
    // A key that is absent leaves the member at its default, while a value of the wrong type makes
    // the whole parse fail.
    void ReadJson(JsonRecordReader& r) {
        r.Field("a", a);
        r.Field("b", b);
        r.Field("c", c);
    }
};

// Keeps every record and counts errors, so a test can tell one report from several.
class JsonListener : public HttpGetJsonDataHelperListener<Record> {
public:
    void OnFinishGetJsonData(const Record& data) override { finished.push_back(data); }
    void OnErrorGetJsonData() override { ++errors; }
    std::vector<Record> finished;
    int errors = 0;
};

class HttpManagerTest : public testsupport::EngineFixture {
protected:
    // The base set-up comes first, and the scene before the object, because the recorder has to
    // live in that scene.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneManager::CreateEmptyScene("Test");
        mRecorder = &engine::GameObject::Create("recorder").AddComponent<Recorder>();
    }

    // Frames with a little real time each, until `done` holds or the limit passes.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // sleep gives the exchange real time; without it all 3000 frames could run before a reply
        // arrived. With it the limit is at least three seconds.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // Running out of frames fails the test here, but as an EXPECT it does not stop it, so
        // later lines still run.
        EXPECT_TRUE(done());
    }
    // Enough frames for every reply the server has already sent to arrive.
    void Settle() {
        // Fifty frames of at least 2 ms each wait about 100 ms or more, whatever happens in them.
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }
    // Paths are passed without the leading slash although the server registers them with one:
    // "text" reaches "/text".
    std::string Url(const std::string& path) const { return mServer.BaseUrl() + path; }

    LoopbackHttpServer mServer;
    // Borrowed: the component belongs to its game object.
    Recorder* mRecorder = nullptr;
};

TEST_F(HttpManagerTest, EachOperationReportsOnceToItsListenerInALaterFrame) {
    mServer.Serve("/text", "本文");
    // The length is given because the body holds a zero byte; built from the literal alone, the
    // string would end after the first byte.
    mServer.Serve("/bytes", std::string("\x01\x00\x02", 3));
    mServer.Serve("/push", "ok");
    HttpForm form;
    form.AddField("uid", "ABCD-EFGH-IJK");
    const int64_t startFrame = engine::Time::FrameCount();
    HttpManager::GetAsciiData(mRecorder, Url("text"), *mRecorder);
    HttpManager::GetBinaryData(mRecorder, Url("bytes"), *mRecorder);
    HttpManager::PushData(mRecorder, Url("push"), form, *mRecorder);
    // No frame has run yet, so a callback here would mean that the listener was called from inside
    // the request call.
    EXPECT_TRUE(mRecorder->heard.empty());
    StepUntil([&] { return mRecorder->heard.size() == 3; });
    // Reaching three replies does not prove there are no more; a fourth would arrive during these
    // frames and fail the count below.
    Settle();
    ASSERT_EQ(mRecorder->heard.size(), 3u);
    for (const auto& h : mRecorder->heard) {
        EXPECT_FALSE(h.isError) << h.kind;
        EXPECT_GT(h.frame, startFrame) << h.kind;
        if (h.kind == "binary") {
            EXPECT_EQ(h.bytes, (std::vector<uint8_t>{1, 0, 2}));
        } else {
            EXPECT_EQ(h.text, h.kind == "ascii" ? "本文" : "ok");
        }
    }
    for (const auto& r : mServer.Received())
        EXPECT_EQ(r.method, r.path == "/push" ? "POST" : "GET");
}

TEST_F(HttpManagerTest, NotFoundWithABodyIsAnErrorThatStillCarriesTheBody) {
    mServer.Serve("/missing", "no such file", 404);
    HttpManager::GetAsciiData(mRecorder, Url("missing"), *mRecorder);
    StepUntil([&] { return !mRecorder->heard.empty(); });
    // The flag and the body travel together, so a listener can still use what a failed status
    // brought. The JSON helper test with status 500 depends on this.
    EXPECT_TRUE(mRecorder->heard.at(0).isError);
    EXPECT_EQ(mRecorder->heard.at(0).text, "no such file");
}

TEST_F(HttpManagerTest, TransportFailureIsAnErrorWithAnEmptyBody) {
    const int port = mServer.Port();
    // A second server is started and stopped to get an address where nothing answers. Its URL must
    // be read before the reset, and the fixture's own server stays up.
    auto closed = std::make_unique<LoopbackHttpServer>();
    const std::string deadUrl = closed->BaseUrl() + "gone";
    closed.reset(); // nothing listens on that port any more
    ASSERT_NE(port, 0);
    HttpManager::PushData(mRecorder, deadUrl, HttpForm{}, *mRecorder);
    StepUntil([&] { return !mRecorder->heard.empty(); });
    EXPECT_TRUE(mRecorder->heard.at(0).isError);
    EXPECT_EQ(mRecorder->heard.at(0).text, "");
}

TEST_F(HttpManagerTest, WithoutAComponentNothingIsSentAndNothingReported) {
    mServer.Serve("/x", "x");
    // The first argument is the owning component. Without it even a valid listener hears nothing,
    // not even an error, and the server count stays at 0.
    HttpManager::GetAsciiData(nullptr, Url("x"), *mRecorder);
    HttpManager::GetBinaryData(nullptr, Url("x"), *mRecorder);
    HttpManager::PushData(nullptr, Url("x"), HttpForm{}, *mRecorder);
    Settle();
    EXPECT_TRUE(mRecorder->heard.empty());
    EXPECT_EQ(mServer.CountOf("/x"), 0);
}

TEST_F(HttpManagerTest, OwnerGoneBeforeTheReplyCancelsWithoutACallback) {
    struct Case {
        const char* name;
        std::function<void(Host&)> remove;
    };
    const std::vector<Case> cases = {
        {"destroyed", [](Host& h) { engine::Destroy(h.GetGameObject()); }},
        {"deactivated", [](Host& h) { h.GetGameObject().SetActive(false); }},
    };
    // The handler waits before answering so that the request is still in flight when its owner is
    // removed. With a quick reply the callback could come before the removal and the case would
    // prove nothing.
    mServer.On("/slow", [&](const LoopbackHttpServer::Request&) {
        mServer.Stall(std::chrono::milliseconds(200));
        return LoopbackHttpServer::Reply{200, "late", "text/plain"};
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host& host = engine::GameObject::Create("host").AddComponent<Host>();
        HttpManager::GetAsciiData(&host, Url("slow"), *mRecorder);
        // The request counts as in flight as soon as the call returns, before any step.
        EXPECT_EQ(engine::HttpClient::InFlight(), 1);
        Step();
        c.remove(host);
        // One step after the removal must be enough to cancel. Deactivating the owner counts as
        // gone just as destroying it does.
        Step();
        EXPECT_EQ(engine::HttpClient::InFlight(), 0);
        Settle();
        EXPECT_TRUE(mRecorder->heard.empty());
    }
    mServer.Release();
}

TEST_F(HttpManagerTest, ListenerGoneMeansTheRequestIsSentAndTheResultDropped) {
    mServer.Serve("/x", "x");
    // The owner, mRecorder, stays alive here, so nothing is cancelled; only the result has nowhere
    // to go.
    auto& listener = engine::GameObject::Create("listener").AddComponent<Recorder>();
    HttpManager::GetAsciiData(mRecorder, Url("x"), listener);
    engine::Destroy(listener.GetGameObject());
    // A null listener is treated like a destroyed one: the request still goes out, which makes two
    // in all.
    HttpManager::GetAsciiData(mRecorder, Url("x"), nullptr);
    StepUntil([&] { return mServer.CountOf("/x") == 2; });
    Settle();
    EXPECT_EQ(engine::HttpClient::InFlight(), 0);
    EXPECT_EQ(ExceptionCount(), 0);
}

class JsonHelperTest : public HttpManagerTest {
protected:
    // The helper's local pointer ends with this method, so the running request has to keep the
    // helper alive through its retries. The listener is stored as well as returned, which keeps it
    // alive and lets Reported see it.
    std::shared_ptr<JsonListener> Request(const std::string& path) {
        auto listener = std::make_shared<JsonListener>();
        auto helper = std::make_shared<HttpGetJsonDataHelper<Record>>(listener);
        helper->Request(mRecorder, Url(path));
        mListener = listener;
        return listener;
    }
    // Turns true at the first final report of either kind. Retries in between do not count, and
    // without a stored listener it is false.
    bool Reported() const { return mListener && (mListener->errors + mListener->finished.size()) > 0; }
    std::shared_ptr<JsonListener> mListener;
};

TEST_F(JsonHelperTest, ThreeFailedRepliesMakeExactlyThreeRequestsAndOneError) {
    const std::vector<std::pair<std::string, int>> replies = {
        {"", 200},              // empty
        {"{\"a\":", 200},       // malformed
        {"[1,2]", 200},         // not an object
        {"{\"a\":\"1\"}", 200}, // wrong type
        {"", 404},              // failed with nothing
    };
    for (std::size_t i = 0; i < replies.size(); ++i) {
        const auto& [body, status] = replies[i];
        SCOPED_TRACE(body + " / " + std::to_string(status));
        // Each row gets its own path because requests are counted per path on one server; a shared
        // path would add up the counts of earlier rows.
        const std::string path = "/bad" + std::to_string(i);
        mServer.Serve(path, body, status);
        auto listener = Request(path.substr(1));
        StepUntil([&] { return Reported(); });
        // A fourth request or a second error would come after the first report, so the counts are
        // read only after this wait.
        Settle();
        EXPECT_EQ(mServer.CountOf(path), 3);
        EXPECT_EQ(listener->errors, 1);
        EXPECT_TRUE(listener->finished.empty());
    }
}

TEST_F(JsonHelperTest, AnEmptyReplyThenAValidOneGivesOneRecord) {
    int calls = 0;
    mServer.On("/flaky", [&](const LoopbackHttpServer::Request&) {
        // The first request gets an empty body and the second a record. Success must end the
        // retries, so the count stops at 2 although a third attempt was still allowed.
        return LoopbackHttpServer::Reply{200, ++calls == 1 ? "" : R"({"a":7,"b":"x","c":[5,6]})",
                                         "text/plain"};
    });
    auto listener = Request("flaky");
    StepUntil([&] { return Reported(); });
    Settle();
    EXPECT_EQ(mServer.CountOf("/flaky"), 2);
    EXPECT_EQ(listener->errors, 0);
    ASSERT_EQ(listener->finished.size(), 1u);
    EXPECT_EQ(listener->finished[0].a, 7);
    EXPECT_EQ(listener->finished[0].c, (std::vector<int>{5, 6}));
}

TEST_F(JsonHelperTest, AnErrorStatusWithAValidRecordIsAccepted) {
    // The body decides, not the status: a record that parses is accepted at once, while the empty
    // 404 above is retried. The keys b and c are absent and keep their defaults.
    mServer.Serve("/err", R"({"a":1})", 500);
    auto listener = Request("err");
    StepUntil([&] { return Reported(); });
    Settle();
    EXPECT_EQ(mServer.CountOf("/err"), 1);
    ASSERT_EQ(listener->finished.size(), 1u);
    EXPECT_EQ(listener->finished[0].a, 1);
}

TEST_F(JsonHelperTest, ComponentGoneBeforeARetryEndsWithoutAReport) {
    mServer.Serve("/empty", "");
    Host& host = engine::GameObject::Create("host").AddComponent<Host>();
    auto listener = std::make_shared<JsonListener>();
    auto helper = std::make_shared<HttpGetJsonDataHelper<Record>>(listener);
    helper->Request(&host, Url("empty"));
    // The weak pointer watches the helper without keeping it alive. Once the strong one is
    // dropped, only references held for the request remain.
    std::weak_ptr<HttpGetJsonDataHelper<Record>> alive = helper;
    helper.reset();
    StepUntil([&] { return mServer.CountOf("/empty") >= 1; });
    engine::Destroy(host.GetGameObject());
    Settle();
    // Two is allowed because the step that ends the wait may already have delivered the empty
    // reply and started the second request. Destroying the component must prevent a third.
    EXPECT_LE(mServer.CountOf("/empty"), 2);
    EXPECT_EQ(listener->errors, 0);
    EXPECT_TRUE(listener->finished.empty());
    EXPECT_TRUE(alive.expired()) << "the helper lives only as long as its request";
}

TEST_F(JsonHelperTest, AListenerThatThrowsIsNotTakenForABadReply) {
    class Throwing : public JsonListener {
    public:
        void OnFinishGetJsonData(const Record& data) override {
            // The record is stored before the throw, so Reported turns true and the test can see
            // that the callback ran.
            JsonListener::OnFinishGetJsonData(data);
            throw std::runtime_error("listener failed");
        }
    };
    mServer.Serve("/ok", R"({"a":3})");
    auto listener = std::make_shared<Throwing>();
    mListener = listener;
    std::make_shared<HttpGetJsonDataHelper<Record>>(listener)->Request(mRecorder, Url("ok"));
    StepUntil([&] { return Reported(); });
    Settle();
    EXPECT_EQ(mServer.CountOf("/ok"), 1);
    EXPECT_EQ(listener->errors, 0);
    // The exception reaches the engine's count once. Had it been handled as a parse failure, more
    // requests to /ok would have followed.
    EXPECT_EQ(ExceptionCount(), 1);
}

TEST(JsonRecordReaderTest, ReadsByExactKeyAndRefusesWrongTypes) {
    struct Case {
        std::string text;
        bool ok;
        int a = 0;
        std::string b;
        std::vector<int> c;
    };
    // Keys match by case, so "A" leaves a at 0, and unknown keys are skipped with all they
    // contain. Integers must fit 32 bits: -2147483648 passes and 2147483648 is refused. One wrong
    // element refuses the whole array, and null is not taken for an empty string. The last row
    // holds a byte that is never valid in UTF-8.
    const std::vector<Case> cases = {
        {R"({"a":5,"b":"x","c":[1,2]})", true, 5, "x", {1, 2}},
        {R"({"A":5,"extra":{"deep":[1]},"b":""})", true, 0, "", {}},
        {R"({})", true, 0, "", {}},
        {R"({"a":-2147483648})", true, -2147483648, "", {}},
        {R"({"a":2147483648})", false, 0, "", {}},
        {R"({"a":1.5})", false, 0, "", {}},
        {R"({"a":true})", false, 0, "", {}},
        {R"({"b":5})", false, 0, "", {}},
        {R"({"b":null})", false, 0, "", {}},
        {R"({"c":[1,"2"]})", false, 0, "", {}},
        {R"({"c":{}})", false, 0, "", {}},
        {R"("text")", false, 0, "", {}},
        {"", false, 0, "", {}},
        {"{\"b\":\"\xff\"}", false, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto record = JsonRecordReader::Parse<Record>(c.text);
        // A mismatch ends the test here, so the fields below are not read from an empty optional.
        ASSERT_EQ(record.has_value(), c.ok);
        if (!record) continue;
        EXPECT_EQ(record->a, c.a);
        EXPECT_EQ(record->b, c.b);
        EXPECT_EQ(record->c, c.c);
    }
}

} // namespace
