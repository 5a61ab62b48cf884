BattleUnit {
    side: "我方"
}
