/*
 * Scene names shared by registration, the default options and scene loading.
 */
#pragma once

namespace fc {

constexpr auto kLoadingScene = "LoadingScene";
constexpr auto kInitScene = "InitScene";
constexpr auto kMainScene = "MainScene";

} // namespace fc
