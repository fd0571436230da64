/*
 * Plays the platform from scripted settings instead of a network. Requests are posted to the
 * worker, and the settings, the account and the compliance callback are touched only in that
 * posted work, so they need no lock. A sign-in that succeeds sets the account, which submitting
 * scores and looking up the player's own score then require; a logout clears it. Compliance
 * verdicts come from a list of their own and go to the registered callback.
 */
#include "platform/local/local_tap_sdk.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

namespace zuvazoved::platform {
namespace {

/// One answer after the other, and the last one from then on.
template <typename T>
T TakeNext(std::vector<T>& answers, T fallback) {
    if (answers.empty()) {
        return fallback;
    }
    T next = answers.front();
    // The last answer stays in the list: {Fail, Succeed} gives Fail once, shrinks to {Succeed},
    // and gives Succeed from then on.
    if (answers.size() > 1) {
        answers.erase(answers.begin());
    }
    return next;
}

class SignInFailed : public std::runtime_error {
public:
    SignInFailed() : std::runtime_error("The local platform was told to refuse this sign-in.") {}
};

class NotSignedIn : public std::logic_error {
public:
    NotSignedIn() : std::logic_error("Nobody is signed in to the local platform.") {}
};

}  // namespace

LocalTapSdk::LocalTapSdk(LocalPlatformSettings localSettings, const TapSdkSettings& platformSettings,
                         FileStore& dataFiles, const Clock& clock, engine::Pace pace)
    : settings(std::move(localSettings)), leaderboard(dataFiles, platformSettings, clock), worker(clock, pace) {}

template <typename T, typename Work>
void LocalTapSdk::Answer(TapCallback<T> done, Work work) {
    worker.Post([done = std::move(done), work = std::move(work)] {
        // What `work` throws becomes a failure for `done`, so NotSignedIn from a score request
        // reaches the caller as an answer.
        try {
            done(TapResult<T>(work()));
        } catch (const std::exception& error) {
            done(TapFailure::From(error));
        }
    });
}

void LocalTapSdk::RegisterComplianceCallback(ComplianceCallback callback) {
    // Assigned on the worker thread because DeliverCompliance reads it there.
    worker.Post([this, callback = std::move(callback)] { complianceCallback = callback; });
}

void LocalTapSdk::GetCurrentAccount(TapCallback<std::optional<TapAccountIdentity>> done) {
    Answer(std::move(done), [this] { return account; });
}

void LocalTapSdk::Login(const std::vector<std::string>& /*scopes*/, TapCallback<TapAccountIdentity> done) {
    // Bypasses Answer because SignIn already returns a finished result, in which a cancelled login
    // is told apart from a failed one.
    worker.Post([this, done = std::move(done)] { done(SignIn()); });
}

TapResult<TapAccountIdentity> LocalTapSdk::SignIn() {
    // Each login uses up one scripted answer. Cancel and Fail return before the assignment below,
    // so an account that was signed in stays so.
    switch (TakeNext(settings.signIns, LocalSignIn::Succeed)) {
        case LocalSignIn::Cancel:
            return TapFailure::Cancelled();
        case LocalSignIn::Fail:
            return TapFailure::From(SignInFailed());
        case LocalSignIn::Succeed:
            break;
    }
    account = settings.account;
    return *account;
}

void LocalTapSdk::Logout() {
    worker.Post([this] {
        account.reset();
        // Whoever signs in next may be somebody else, as on a shared phone.
        if (settings.accountAfterLogout) {
            // The exchange empties the replacement, so only the first logout changes who signs in
            // next; later ones keep that account.
            settings.account = *std::exchange(settings.accountAfterLogout, std::nullopt);
        }
    });
}

void LocalTapSdk::StartCompliance(const std::string& /*openId*/) {
    worker.Post([this] { CheckCompliance(); });
}

void LocalTapSdk::CheckCompliance() {
    const int code = TakeNext(settings.complianceCodes, TapComplianceFlow::AuthorizedCode);
    DeliverCompliance(code);
    // A later verdict follows only an authorized check, and taking it out of the settings keeps it
    // from being scheduled twice. With codes {1200, 500} and later code 1050, the first check
    // delivers 1200 alone; the second delivers 500 and schedules 1050.
    if (code == TapComplianceFlow::AuthorizedCode && settings.laterComplianceCode) {
        const int later = *std::exchange(settings.laterComplianceCode, std::nullopt);
        worker.After(engine::ToDuration(settings.laterComplianceSeconds), [this, later] { DeliverCompliance(later); });
    }
}

void LocalTapSdk::DeliverCompliance(int code) const {
    // A verdict is dropped when no callback has been registered.
    if (complianceCallback) {
        complianceCallback(code, "");
    }
}

const TapAccountIdentity& LocalTapSdk::SignedInAccount() const {
    if (!account) {
        throw NotSignedIn();
    }
    return *account;
}

void LocalTapSdk::SubmitScores(const std::vector<TapScoreItem>& scores, TapCallback<TapSubmission> done) {
    // The scores are captured by copy because the caller's list may be gone when the worker runs
    // this. The account is looked up there too, so it is the one signed in at that moment.
    Answer(std::move(done), [this, scores] { return leaderboard.Submit(SignedInAccount(), scores); });
}

void LocalTapSdk::LoadLeaderboardScores(const TapScoreQuery& query, const std::string& nextPage,
                                        TapCallback<TapScorePage> done) {
    Answer(std::move(done), [this, query, nextPage] { return leaderboard.LoadPage(query.leaderboardId, nextPage); });
}

void LocalTapSdk::LoadCurrentPlayerLeaderboardScore(const TapScoreQuery& query,
                                                    TapCallback<std::optional<TapScore>> done) {
    Answer(std::move(done),
           [this, query] { return leaderboard.FindScore(query.leaderboardId, SignedInAccount().OpenId); });
}

}  // namespace zuvazoved::platform
