/*
 * Holds the table of prize kinds and turns an amount into label text. Of finds a kind by using the
 * enum value as an index, and Label formats the amount mainly by the kind's measure.
 */
#include "home/wheel/SpinKind.h"

#include "engine/text/Format.h"

namespace fc {
namespace {

using enum SpinItemType;
using enum SpinKind::Measure;

constexpr int kCap = 99;

} // namespace

// Rows must stand in the order of the SpinItemType values, since Of does not compare the type; a
// row out of place would lend its name and measure to another prize.
const std::array<SpinKind, kSpinKindCount> kSpinKinds{{
    {JinBi, &LevelData::jinBiSpin, Multiplier, "spin.jinBi", "spin.jinBiTips"},
    {ZuanShi, &LevelData::zuanShiSpin, Multiplier, "", "spin.zuanShiTips"},
    {TianShenHuYou, &LevelData::tianShenHuYouSpin, Percent, "spin.tianShenHuYou", "spin.tianShenHuYouTips"},
    {TianShenZuZhou, &LevelData::tianShenZuZhouSpin, Percent, "spin.tianShenZuZhou",
     "spin.tianShenZuZhouTips", kCap},
    {ShiQiGaoZhang, &LevelData::shiQiGaoZhangSpin, Percent, "spin.shiQiGaoZhang", "spin.shiQiGaoZhangTips"},
    {TianJiangQiBing, &LevelData::tianJiangQiBingSpin, Heroes, "spin.tianJiangQiBing",
     "spin.tianJiangQiBingTips"},
    {ZhaoMuQi, &LevelData::zhaoMuQiSpin, Heroes, "spin.zhaoMuQi", "spin.zhaoMuQiTips"},
    {YiDongJiaSu, &LevelData::yiDongJiaSuSpin, Percent, "spin.yiDongJiaSu", "spin.yiDongJiaSuTips", kCap},
    {GongJiJiaSu, &LevelData::gongJiJiaSu, Percent, "spin.gongJiJiaSu", "spin.gongJiJiaSuTips", kCap},
    {QiBingHuJia, &LevelData::qiBingHuJia, Percent, "spin.qiBingHuJia", "spin.qiBingHuJiaTips", kCap},
    {JiNengTiSu, &LevelData::jiNengTiSu, Percent, "spin.jiNengTiSu", "spin.jiNengTiSuTips", kCap},
}};

const SpinKind& SpinKind::Of(SpinItemType type)
{
    // A value beyond the table makes at() throw.
    return kSpinKinds.at(static_cast<std::size_t>(type));
}

std::string SpinKind::Label(int amount) const
{
    // JinBi is a Multiplier but reads as a percentage: an amount of 2 becomes 200%, whereas
    // ZuanShi shows x2.
    if (type == JinBi)
        return Format("{0:D}%", amount * 100);
    return Format(measure == Percent ? "{0:D}%" : "x{0:D}", amount);
}

} // namespace fc
