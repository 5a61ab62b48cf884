#!/usr/bin/env python3
"""Expands the tables beside this script into the sample game data, as JSON and in its packed form."""

import argparse
import base64
import gzip
import json
import math
import tomllib
from pathlib import Path

PACKING_FILLER, PACKING_FILLER_INDEX = "V", 16

LEVELS_PER_LOCATION = 100
UNITS_PER_POWER = 12
PRACTICE_LEVEL = 11
UPGRADES_PER_STEP = 10
EXP_PERCENT_BY_STEP = (1, 2, 2, 3)
BUFF_TYPES = {"Exp": 1, "DaoXin": 2, "XianYuan": 3, "Time": 4, "WuXing": 5, "DaoYin": 6}
DEMON_RANKS = "魔兵 魔卫 魔将 魔帅 魔侯 魔王 魔君 魔帝 魔祖".split()


def read(name):
    return tomllib.loads((Path(__file__).parent / "tables" / f"{name}.toml").read_text(encoding="utf-8"))


def numbered(rows):
    return [{"Id": row_id, **row} for row_id, row in enumerate(rows, 1)]


def first_level(location_id):
    return (location_id - 1) * LEVELS_PER_LOCATION + 1


def count_units(value):
    return int(math.log10(value)) // 4


def big_number(value):
    """A value of at least 1 in units of 10000, to four significant digits."""
    value = float(f"{value:.4g}")
    units = count_units(value)
    power, unit = divmod(units, UNITS_PER_POWER)
    return {"Power": power, "UnitId": unit, "BaseValue": float(f"{value / 10000**units:.4g}")}


def buff(kind, value):
    return {"Key": BUFF_TYPES[kind], "Value": big_number(value)}


def feature_steps(order, feature, locations):
    """Features open one level after another, and each step 25 levels after the one before."""
    for location in locations:
        epithets = location["Epithets"].split()
        for step, noun in enumerate(feature["Nouns"].split()):
            buffs = [buff("Exp", EXP_PERCENT_BY_STEP[step])]
            if step % 2 == 1:
                is_plain_amount = feature["Gift"] not in ("Time", "WuXing")
                buffs.append(buff(feature["Gift"], location["Id"] if is_plain_amount else 1))
            yield {
                "Name": epithets[(order + step) % len(epithets)] + noun,
                "RequiredLevel": max(first_level(location["Id"]) + 25 * step, PRACTICE_LEVEL) + order,
                "MaxCount": UPGRADES_PER_STEP,
                "Buffs": buffs,
                "CostExpPercentage": 4 + 2 * step,
                "ColorId": 2 + step,
            }


def usual_speed(level, steps):
    """The experience per tick of a player who makes one upgrade of every open step each second level."""
    speed = 80.0 * level + 160
    for step in steps:
        made = min(max((level - step["RequiredLevel"]) // 2, 0), UPGRADES_PER_STEP)
        speed *= (1 + step["Buffs"][0]["Value"]["BaseValue"] / 100) ** made
    return speed


def levels(locations, steps):
    """At the usual speed the first ten levels take under three minutes together, and the last half an hour."""
    names = [name for location in locations for name in location["Realms"].split() for _ in range(10)]
    for level, name in enumerate(names, 1):
        ticks = 1 + 0.4 * level
        yield {"Name": name, "Level": level, "UpgradeExp": big_number(usual_speed(level, steps) * ticks)}


def location_row(location, steps):
    n, name = location["Id"], location["Name"]
    # One unit below the usual speed, so that a slower player still sees figures.
    unit_power, unit_level = divmod(max(count_units(usual_speed(first_level(n), steps)) - 1, 0), UNITS_PER_POWER)
    return {
        **{key: location[key] for key in ("Id", "Name", "Description", "ColorId", "UnitName")},
        "Level": first_level(n),
        "PojieDescription": f"{name}需凝聚{{0}}颗道种，方可破开界壁",
        "NeedDaoZhong": 10 * n,
        "NeedDaDao": n,
        "ExtraDaoXin": n // 2,
        "ExtraXianYuan": n - 1,
        "UnitLevel": unit_level,
        "UnitPower": unit_power,
        "HasDaoGuoCount": 2 * n + 1,
        "ActiveDaoGuoCount": n,
        "Buff": 10 * n,
        "Bosses": [location["Demon"] + rank for rank in DEMON_RANKS],
        "BossInfo": f"{location['Demon']}天魔",
    }


def companions(locations):
    """A man's companion is keyed 1 and a woman's 0."""
    for location in locations:
        for gentleman, lady in zip(location["Gentlemen"].split(), location["Ladies"].split(), strict=True):
            yield {"Names": [{"Key": 0, "Value": gentleman}, {"Key": 1, "Value": lady}]}


def dao_heart(location):
    n, ways = location["Id"], location["Ways"].split()
    return {
        "Name": location["DaoXin"],
        "Description": location["Motto"],
        "RequiredLevel": first_level(n),
        "CostHours": (n + 2) // 3,
        "RequiredDaoXins": [n * (n + way) for way in range(len(ways))],
        "ColorId": location["ColorId"],
        "LevelStep": 10,
        "SubItems": [way + "之道" for way in ways],
        "DaoGuoBuff": 2 * n,
        "MixTianDao": 10 * n,
        "MixTianDaoTime": 20 + 10 * n,
    }


def blessed_land(location):
    n, places = location["Id"], location["Places"].split()
    return {
        "Name": location["Land"],
        "Description": f"{location['Name']}的洞天福地。",
        "RequiredLevel": first_level(n),
        "ExploreHours": n / 40,
        "RequiredXianYuans": [n * (n + place) for place in range(len(places))],
        "SweepInSecond": 4 + n,
        "SweepCost": 2 * n,
        "SubItems": places,
        "GainExpPercentage": 80 + 20 * n,
        "ColorId": location["ColorId"],
    }


def dao_path(location):
    n = location["Id"]
    return {
        "Name": location["DaoXin"],
        "CostSecond": 1.5 + n / 2,
        "CostExpInMinutes": 1,
        "MaxCostExpInMinutes": 10,
        "MinGain": 1000 * n,
        "MaxGain": 2000 * n,
        "GainDecreasePercentage": 10,
        "MinGainPercentage": 30,
    }


def fruit_qualities(names):
    """Each quality is found half as often as the one below; the chances are percentages."""
    for quality, name in enumerate(names, 1):
        yield {
            "Name": name,
            "MaxLevel": 10 * quality,
            "UpgradeExpConsume": 5 * quality,
            "UpgradeDunWuConsume": 4 * quality,
            "AcquisitionProbability": round(100 * 2 ** (len(names) - quality) / (2 ** len(names) - 1), 2),
            "Buff": (quality + 1) / 4,
            "ColorId": quality,
            "BuffPropertiesCount": (quality + 1) // 2,
        }


def techniques(kinds):
    for kind, names in enumerate(kinds, 1):
        for element, name in enumerate(names.split(), 1):
            yield {"Name": name, "Type": kind, "XiangXingType": element}


def forbidden_lands(race, locations):
    for name, location in zip(race["Lands"].split(), locations[3:], strict=True):
        yield {
            "Name": name,
            "Description": f"{race['Name']}在{location['Name']}的禁地，层层皆有守卫。",
            "ZhongZu": race["Id"],
            "LayersCount": LEVELS_PER_LOCATION,
            "Output": "时间、幸运",
        }


def game_data():
    world, dao, peoples = read("locations"), read("dao"), read("races")
    *locations, beyond = numbered([*world["Locations"], world["Beyond"]])
    races = numbered(peoples["Races"])
    features = {
        table: list(feature_steps(order, feature, locations))
        for order, (table, feature) in enumerate(read("features").items())
    }
    steps = [step for table in features.values() for step in table]
    tables = {
        "Locations": [location_row(location, steps) for location in [*locations, beyond]],
        "Levels": levels(locations, steps),
        **features,
        "DaoLvNames": companions(locations),
        "DaoXins": map(dao_heart, locations),
        "XianYuans": map(blessed_land, locations),
        "DaoHangs": map(dao_path, locations),
        "DaoGuos": fruit_qualities(dao["Qualities"].split()),
        "XiangXings": dao["XiangXings"],
        "DaoShus": dao["DaoShus"],
        "DaoFas": techniques(dao["Techniques"]),
        "ZhongZus": [{key: race[key] for key in race if key not in ("Lands", "Talents")} for race in races],
        "TianFus": [{**talent, "ZhongZu": race["Id"]} for race in races for talent in race["Talents"]],
        "JinDis": [land for race in races for land in forbidden_lands(race, locations)],
        "ShengWangs": peoples["ShengWangs"],
        **read("titles"),
    }
    return {
        "Colors": [],
        "CommonConfig": {**read("config")["CommonConfig"], "MaxLocation": len(locations)},
        **{name: numbered(rows) for name, rows in tables.items()},
    }


def pack(text):
    encoded = base64.b64encode(gzip.compress(text.encode(), mtime=0)).decode()
    return encoded[:PACKING_FILLER_INDEX] + PACKING_FILLER + encoded[PACKING_FILLER_INDEX:]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("json_file", type=Path)
    parser.add_argument("packed_file", type=Path)
    arguments = parser.parse_args()

    text = json.dumps(game_data(), ensure_ascii=False, separators=(",", ":"))
    for path, content in ((arguments.json_file, text), (arguments.packed_file, pack(text))):
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")


if __name__ == "__main__":
    main()
