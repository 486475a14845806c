#pragma once

namespace fc {

/// The kind of a battle, or of the wheel before it.
enum class BattleType {
    Show, ///< the demonstration behind the start screen
    PVE,
    PVP,
    Boss,
    Trial,
    TrialSpin, ///< only names the wheel between two trial waves
};

/// The element of a hero, which scales the damage between heroes.
enum class ElementAttr {
    None,
    Water,
    Fire,
    Electricity,
    Light,
    Dark,
};

/// Which enemy a soldier goes for.
enum class SoldierFindTargetType {
    Nearest,
    Farest,
};

/// Normal and ultimate skills; the statistics tables hold the numbers.
enum class SoldierSkill {
    None,
    YunShi,            ///< meteor
    ShanDian,          ///< lightning
    ShanXingGuangJian, ///< fan of light arrows
    LeiTingZhengJi,    ///< thunder clap
    HuoJianDan,        ///< rockets
    AoManTiaoXin,      ///< taunt
    HanBingJianYu,     ///< rain of ice arrows
    ShengGuangBiHu,    ///< holy shelter
    LeiDianTuXi,       ///< lightning raid
    ShenHuoJiangLin,   ///< divine fire
};

/// Lasting effects on a unit; the statistics tables hold the numbers.
enum class SoldierBuffer {
    None,
    ChongFeng,         ///< charge
    JingYingChongFeng, ///< the knight's charge
    WuDi,              ///< invincible
    GongJiLiJiangDi,   ///< weakened attack
    XuanYun,           ///< stun
    RanShao,           ///< burning
    ShengGuang,        ///< holy light
    Paralysis,
};

} // namespace fc
