"""Runs the benchmarks and the whole-program measurements on a build folder, and prints one table."""

import contextlib
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
ENVIRONMENT = {"QT_QPA_PLATFORM": "offscreen"} | dict(os.environ)
STARTS = 11
WATCH_SECONDS = 15


@contextlib.contextmanager
def running(program, *arguments):
    process = subprocess.Popen([BUILD / "bin" / program, *arguments], env=ENVIRONMENT, text=True, bufsize=1,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        yield process
    finally:
        process.kill()
        process.wait()


def output_of(program, *arguments):
    return subprocess.run([BUILD / "bin" / program, *arguments], env=ENVIRONMENT, text=True, check=True,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout


def succeeds(game, command):
    game.stdin.write(command + "\n")
    return json.loads(game.stdout.readline())["ok"]


def insist(game, *commands):
    for command in commands:
        deadline = time.monotonic() + 30
        while not succeeds(game, command):
            if time.monotonic() > deadline:
                sys.exit(f"The game never took: {command}")


def milliseconds_until(start, is_ready):
    began = time.perf_counter()
    with start() as process:
        is_ready(process)
        return (time.perf_counter() - began) * 1000


def megabytes(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGESIZE") / 1e6


def percent_of_a_core(*processes):
    """Watches them side by side, so that all meet the same machine."""
    def used():
        return [sum(int(stat.read_text().split()[0]) for stat in Path(f"/proc/{process.pid}/task").glob("*/schedstat"))
                for process in processes]
    before = used()
    time.sleep(WATCH_SECONDS)
    return [(end - start) / 1e7 / WATCH_SECONDS for start, end in zip(before, used())]


def against(measure, value, floor, unit, most):
    return measure, f"{value:.3g} {unit}", f"{floor:.3g} {unit}", f"{value / floor:.2f}", f"ratio <= {most}", \
        value <= most * floor


def alone(measure, value, unit, most):
    return measure, f"{value:.3g} {unit}", "", "", f"<= {most} {unit}", value <= most


def measure_parts():
    report = json.loads(output_of("vantrel-bench", "--benchmark_format=json", "--benchmark_repetitions=3"))
    runs = {run["run_name"]: run for run in report["benchmarks"] if run.get("aggregate_name") == "median"}

    def micros(name):
        return runs[name]["cpu_time"] * {"ns": 1e-3, "us": 1, "ms": 1e3}[runs[name]["time_unit"]]

    yield alone("decoding a ranking of 100", micros("DecodeRanking100"), "us", 10)
    yield against("loading the game data", micros("LoadGameData") / 1e3, micros("LoadGameDataFloor") / 1e3, "ms", 1.5)
    yield alone("restoring the late-game player", micros("RestoreLateGamePlayer") / 1e3, "ms", 1.67)
    yield alone("Number arithmetic", runs["NumberArithmetic"]["allocations"], "allocations", 0)
    large, small = (1e9 / runs[f"ExtractFrames/{size}"]["bytes_per_second"] for size in (4 << 20, 64 << 10))
    yield against("a 4 MiB frame against a 64 KiB one", large, small, "ns/B", 1.3)


def measure_program(data_folder):
    with running("vantrel-devserver", "--package-dir", BUILD / "package", "--broker-port", "0", "--game-port", "0",
                 "--test-account", "test", "test") as server:
        broker = next(line.split()[1] for line in server.stdout if line.startswith("Broker: "))

        def start_game():
            return running("vantrel-drive", "--broker", broker, "--data-dir", data_folder)

        def start_floor():
            return running("vantrel-floor")

        starts = [(milliseconds_until(start_game, lambda game: insist(game, "click ButtonTabLogin")),
                   milliseconds_until(start_floor, lambda floor: floor.stdout.readline())) for _ in range(STARTS)]
        yield against("start to the login screen", *map(statistics.median, zip(*starts)), "ms", 3)

        with start_game() as game, start_floor() as floor:
            insist(game, "type InputFieldUserName test", "type InputFieldPassword test", "click ButtonLogin")
            insist(game, "wait 1000")
            while succeeds(game, "click ButtonYes"):
                pass
            on_main = percent_of_a_core(game, floor)
            yield against("memory on the main screen", megabytes(game), megabytes(floor), "MB", 2)
            yield against("processor on the main screen", *on_main, "%", 3)
            insist(game, "click ButtonPractice", "wait 500")
            yield against("processor on a still screen", *percent_of_a_core(game, floor), "%", 1)


def measure_screens():
    lines = [line.split() for line in output_of("vantrel-bench-screens").splitlines()]
    # The second floor tells the screen's own work from the cost of shaping and drawing its text.
    for floor, column in (("empty templates", 3), ("templates with its texts", 4)):
        openings = {words[1]: (float(words[2]), float(words[column])) for words in lines if words[0] == "open"}
        by_ratio = sorted(openings, key=lambda screen: openings[screen][0] / openings[screen][1])
        shown = {"100 rows": "RankingUI", "median": by_ratio[len(by_ratio) // 2], "worst": by_ratio[-1]}
        for label, screen in shown.items():
            yield against(f"opening {screen} ({label}) against {floor}", *openings[screen], "ms", 1.5)
    yield alone("growth over 1,000 openings and a day", int(lines[-1][1]) / 1e6, "MB", 2)


def main():
    with tempfile.TemporaryDirectory() as data_folder:
        rows = [*measure_parts(), *measure_program(data_folder), *measure_screens()]
    table = [("measure", "game", "floor", "ratio", "aim", "")]
    table += [(*row[:-1], "met" if row[-1] else "MISSED") for row in rows]
    widths = [max(map(len, column)) for column in zip(*table)]
    for row in table:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())


main()
