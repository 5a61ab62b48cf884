import Vantrel.Kit

BattleUnit {
    side: "对手"
    barColor: Theme.dangerBorder
}
