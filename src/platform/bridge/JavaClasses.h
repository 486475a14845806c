#pragma once

/// The Java classes of the maker's SDK and of the channel SDK.
namespace fc::JavaClasses {

constexpr const char* kAdManager = "com.brenmar.advert.BrenmarAdManager";
constexpr const char* kApiManager = "com.brenmar.api.ApiManager";
constexpr const char* kCore = "com.brenmar.core.BrenmarSdk";
constexpr const char* kPhoneUtils = "com.brenmar.core.utils.PhoneUtils";
constexpr const char* kShareUtil = "com.brenmar.core.utils.ShareUtil";
constexpr const char* kGameManager = "com.brenmar.google.GoogleGameManager";
constexpr const char* kReviewManager = "com.brenmar.google.GoogleReviewManager";
constexpr const char* kPayUtil = "com.brenmar.googlepay.PayUtil";
constexpr const char* kLoginActivity = "com.brenmar.login.LoginActivity";
constexpr const char* kNotification = "com.brenmar.notification.local.NotificationUtil";
constexpr const char* kStatistics = "com.brenmar.statistics.StatisticsManager";
constexpr const char* kWebViewUtil = "com.brenmar.webview.WebViewUtil";

constexpr const char* kGameActivity = "com.qmt.portalkit.GameActivity";
constexpr const char* kGameApplication = "com.qmt.portalkit.GameApplication";
constexpr const char* kChannelCenter = "com.qmt.portalkit.core.ICenter";
constexpr const char* kPermissionPlugins = "com.qmt.portalkit.util.PermissionPlugins";
constexpr const char* kPortalUtil = "com.qmt.portalkit.util.Util";
constexpr const char* kWebViewActivity = "com.qmt.portalkit.view.WebViewActivity";

constexpr const char* kAndroidLog = "android.util.Log";

} // namespace fc::JavaClasses
