/*
 * Translates a compliance code into the gate's next state, what a retry does, whether to log out
 * and pause, and the text to show.
 */
#include "platform/tap_compliance_flow.h"

namespace zuvazoved::platform {

TapComplianceDecision TapComplianceFlow::FromCallback(int code) {
    using enum TapGateState;
    switch (code) {
        case AuthorizedCode:
            return {Authorized, TapRetryAction::None, false, false, ""};
        // These two codes end the session: the flow logs out first, so the retry signs in anew.
        case 1000:
            return {NeedsLogin, TapRetryAction::Login, true, true, "登录状态已失效，请重新登录"};
        case 1001:
            return {NeedsLogin, TapRetryAction::Login, true, true, "请重新登录 TapTap 账号"};
        case 1030:
            return {Blocked, TapRetryAction::None, false, true, "当前时段无法进行游戏"};
        case 1050:
            return {Blocked, TapRetryAction::None, false, true, "今日可玩时长已用完"};
        case 1100:
            return {Blocked, TapRetryAction::None, false, true, "当前账号不满足游戏适龄要求"};
        case 1200:
            // The account is kept here, and the retry repeats the compliance check without a new
            // login.
            return {RetryableError, TapRetryAction::Compliance, false, true, "网络连接或应用配置异常，请重试"};
        case 9002:
            return {RetryableError, TapRetryAction::Compliance, false, true, "实名认证尚未完成，请重试"};
        default:
            return {Blocked, TapRetryAction::None, false, true, "合规认证返回未知状态，无法进入游戏"};
    }
}

}  // namespace zuvazoved::platform
