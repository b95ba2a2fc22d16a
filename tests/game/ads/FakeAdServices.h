/*
 * Stands in for the ad networks, the remote config and the reporting services. Requests are
 * written down as lines of text or counted, and callbacks are stored, so nothing completes until a
 * test raises an event or answers a load. The two networks keep separate call lists, which lets a
 * test tell which of them was asked.
 */
#pragma once

#include <fmt/core.h>

#include <deque>
#include <set>

#include "services/ads/MediationNetwork.h"
#include "services/ads/SecondNetwork.h"
#include "services/config/RemoteConfig.h"
#include "services/reporting/Analytics.h"
#include "services/reporting/Attribution.h"

namespace test {

/// What a network was asked to do, a line for each call.
class CallList {
public:
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    /// The calls since the last time.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    std::vector<std::string> calls;
};

/// Does nothing by itself: a test raises its events.
class FakeMediation final : public services::MediationNetwork {
public:
    using Unit = const std::string&;

    CallList calls;
    // Empty until consent is first passed on, so reading it with value() earlier throws. A later
    // call replaces the answer.
    std::optional<bool> consent;
    engine::Callback<> started;
    // Units that count as loaded. Only the tests fill it: neither loading nor showing changes it,
    // so a unit stays ready after it was shown.
    std::set<std::string> ready;

    bool NeedsConnection() const override { return true; }
    void SetUserConsent(bool given) override { consent = given; }
    // Keeps the callback without running it. The network is up only when a test calls started.
    void Start(const std::string&, engine::Callback<> onStarted) override { started = onStarted; }

    void CreateView(services::AdFormat, Unit unit, services::AdPosition position) override {
        calls.Add("create {} at {}", unit, static_cast<int>(position));
    }
    // The unit is left out of the line, so only the order of the calls tells which view an option
    // belongs to.
    void SetViewOption(Unit, const std::string& name, const std::string& value) override {
        calls.Add("{}={}", name, value);
    }
    void SetViewWidth(Unit, float width) override { calls.Add("width {}", width); }
    void SetViewBackground(Unit, engine::Color color) override {
        calls.Add("background {}", color == engine::kBlack ? "black" : "other");
    }
    void MoveView(Unit unit, services::AdPosition position) override {
        calls.Add("move {} to {}", unit, static_cast<int>(position));
    }
    void ShowView(Unit unit) override { calls.Add("show {}", unit); }
    void HideView(Unit unit) override { calls.Add("hide {}", unit); }

    void Load(services::AdFormat, Unit unit) override { calls.Add("load {}", unit); }
    bool IsReady(Unit unit) const override { return ready.contains(unit); }
    // Full-screen ads and views leave the same kind of line, such as "show video" and "show
    // banner".
    void Show(services::AdFormat, Unit unit) override { ShowView(unit); }
};

class FakeSecondNetwork final : public services::SecondNetwork {
public:
    // Writes into the list of the network that made it, by reference, so the network has to
    // outlive the view.
    struct Banner final : services::BannerView {
        explicit Banner(CallList& calls) : calls(calls) {}
        void Load(const services::AdRequest&) override { calls.Add("load banner"); }
        void Show() override { calls.Add("show banner"); }
        void Hide() override { calls.Add("hide banner"); }
        void MoveTo(services::BannerEdge edge) override { calls.Add("move to {}", static_cast<int>(edge)); }
        CallList& calls;
    };

    struct Ad final : services::FullScreenAd {
        Ad(CallList& calls, std::string name) : calls(calls), name(std::move(name)) {}
        // An ad can be shown once. After that it reports that it cannot, and a new one has to be
        // delivered.
        bool CanShow() const override { return !shown; }
        void Show() override {
            shown = true;
            calls.Add("show {}", name);
        }
        CallList& calls;
        std::string name;
        bool shown = false;
    };

    CallList calls;
    engine::Callback<const std::vector<services::AdapterStatus>&> started;
    // Does not own the view. It goes empty when the owner destroys the banner, which is how tests
    // see that it was released.
    engine::Ref<Banner> banner;

    void Start(engine::Callback<const std::vector<services::AdapterStatus>&> onStarted) override {
        started = onStarted;
    }

    std::unique_ptr<services::BannerView> CreateBanner(const std::string&, services::BannerShape shape,
                                                       services::BannerEdge edge) override {
        calls.Add("create shape {} at {}", static_cast<int>(shape), static_cast<int>(edge));
        auto view = std::make_unique<Banner>(calls);
        banner = view.get();
        return view;
    }

    void Load(services::AdFormat, const std::string& unit, const services::AdRequest&,
              engine::Callback<services::AdLoadResult&> onDone) override {
        calls.Add("load {}", unit);
        // Loads wait in the order of the requests, so answers reach the oldest one first.
        loads.push_back(onDone);
    }

    /// Ends the oldest load with `result`.
    void Answer(services::AdLoadResult result) {
        // With no load waiting, at() throws, so a test that answers too often fails here. The
        // callback is copied and removed before it runs, because it may start another load, which
        // adds to this queue.
        const auto onDone = loads.at(0);
        loads.pop_front();
        onDone(result);
    }

    /// Ends the oldest load with an ad that goes by `name` in the calls.
    engine::Ref<Ad> Deliver(std::string name) {
        auto ad = std::make_unique<Ad>(calls, std::move(name));
        // Taken before the ad is moved away. When the receiver does not keep the ad, it dies with
        // the result and this Ref comes back empty.
        const engine::Ref<Ad> delivered = ad.get();
        Answer({.ad = std::move(ad)});
        return delivered;
    }

private:
    std::deque<engine::Callback<services::AdLoadResult&>> loads;
};

class FakeRemoteConfig final : public services::RemoteConfig {
public:
    // Its future can be fetched only once, so the core can be initialised once for each fake.
    std::promise<void> core;
    services::ConfigValues values;
    int fetches = 0;

    std::future<void> InitializeCore() override { return core.get_future(); }
    // Only counts. The test sets the values and raises fetchCompleted itself.
    void Fetch(const services::FetchAttributes&, const services::FetchAttributes&) override { ++fetches; }
    const services::ConfigValues& Values() const override { return values; }
};

// One object behind two interfaces, so a test can compare what both services were told about the
// same impression.
class FakeReports final : public services::Analytics, public services::Attribution {
public:
    std::vector<std::pair<std::string, std::vector<Parameter>>> events;
    std::vector<AdRevenue> revenues;

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        events.emplace_back(name, parameters);
    }
    void LogAdRevenue(const AdRevenue& report) override { revenues.push_back(report); }
};

/// A base class, so that the services outlive the world.
class FakeAdServices {
protected:
    FakeMediation mediation;
    FakeSecondNetwork second;
    FakeRemoteConfig config;
    FakeReports reports;
};

}  // namespace test
