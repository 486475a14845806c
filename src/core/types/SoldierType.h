#pragma once

#include <array>

namespace fc {

/// The numbers are stored in saves and the names are those of the statistics tables.
enum class SoldierType {
    None,
    JianShi,           ///< swordsman
    GongBing,          ///< archer
    QiangBing,         ///< spearman
    FuTouBing,         ///< axeman
    QiBing,            ///< cavalry
    TouShiChe,         ///< catapult
    NuChe,             ///< ballista
    XiaoFaShi,         ///< apprentice mage
    NuBing,            ///< crossbowman
    DunBing,           ///< shield bearer
    JingYingHuoFaShi,  ///< fire mage, the first of the heroes
    JingYingSheShou,   ///< marksman
    JingYingDianFaShi, ///< lightning mage
    AiRenZhanShi,      ///< dwarf warrior
    JingYingQiBing,    ///< knight
    Num,               ///< the count marker, never a soldier
};

constexpr int kMaxSoldierLevel = 9;

constexpr int kCommonGrade = 1;
constexpr int kEliteGrade = 2;
constexpr int kHeroGrade = 3;

/// The fifteen types, in the order of their numbers.
inline constexpr auto kSoldierTypes = [] {
    std::array<SoldierType, static_cast<int>(SoldierType::Num) - 1> types{};
    int number = 0;
    for (SoldierType& type : types)
        type = static_cast<SoldierType>(++number);
    return types;
}();

constexpr bool IsSoldierType(SoldierType type)
{
    return type > SoldierType::None && type < SoldierType::Num;
}

constexpr bool IsHeroType(SoldierType type)
{
    return type >= SoldierType::JingYingHuoFaShi && type < SoldierType::Num;
}

constexpr int GradeOf(SoldierType type)
{
    if (IsHeroType(type))
        return kHeroGrade;
    return type >= SoldierType::QiBing && type <= SoldierType::NuChe ? kEliteGrade : kCommonGrade;
}

} // namespace fc
