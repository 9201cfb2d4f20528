#!/usr/bin/env bash
# Starts the real game on the current display and plays levels 1 and 2 with the mouse, through Next,
# then starts it again and expects level 3.
# Usage: window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The scripted player learns where things are: the tray's slots, every goal of each level, Next and
# the advertisement's close button. The window is then played blind from those places.
cat >"$scratch/play.js" <<'EOF'
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const readline = require("readline");
const [build, scratch] = process.argv.slice(2);
const log = `${scratch}/game/kestrum.log`;
const levels = [1, 2];

const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));
const centre = ({ rect: [x, y, w, h] }) => [Math.round(x + w / 2), Math.round(y + h / 2)];
// The game that runs in the window, to be ended on a failure.
let running = null;
const fail = (why) => {
  running?.kill("SIGKILL");
  const lines = fs.existsSync(log) ? fs.readFileSync(log, "utf8").split("\n").slice(-20) : [];
  console.error(`window test: ${why}\n${lines.join("\n")}`);
  process.exit(1);
};

// A piece hangs 300 pixels above the pointer; it snaps at its own goal on the way past.
function* Tour(slot, goals) {
  yield ["down", ...slot];
  yield ["move", slot[0], slot[1] + 80];
  for (const [x, y] of goals) yield ["move", x, y - 300];
  yield ["up"];
}

async function Learn() {
  const drive = spawn(`${build}/kestrum-drive`, ["--data", `${scratch}/drive`], {
    stdio: ["pipe", "pipe", "inherit"],
  });
  const answers = readline.createInterface({ input: drive.stdout })[Symbol.asyncIterator]();
  const send = async (line) => {
    drive.stdin.write(line + "\n");
    return JSON.parse((await answers.next()).value);
  };
  const tree = async () => (await send("tree")).nodes;
  const having = (nodes, name) => nodes.filter((node) => node.components.includes(name));
  const named = (nodes, name) => nodes.find((node) => node.name === name);

  const plan = [];
  await send("step 300");
  for (const level of levels) {
    const seen = { goals: new Map(), slots: null, next: null, close: null };
    for (let round = 0; round < 100 && !seen.next; ++round) {
      const nodes = await tree();
      const [left, , width] = having(nodes, "HScrollController")[0].rect;
      const slots = having(nodes, "Pieces").map(centre).filter(([x]) => x > left && x < left + width);
      seen.slots ??= slots;
      const goals = having(nodes, "Goals").map(centre);
      for (const goal of goals) seen.goals.set(goal.join(), goal);
      if (named(nodes, "nextBtn")) {
        seen.next = centre(named(nodes, "nextBtn"));
        break;
      }
      for (const step of Tour(slots[round % slots.length], goals)) {
        await send(step.join(" "));
        await send("step 30");
      }
      await send("step 60");
    }
    if (!seen.next) fail(`the scripted player could not finish level ${level}`);
    await send(`down ${seen.next.join(" ")}`);
    await send("step 1");
    await send("up");
    for (let wait = 0; wait < 20; ++wait) {
      await send("step 60");
      const close = named(await tree(), "AdClose");
      if (!close) continue;
      seen.close = centre(close);
      await send(`down ${seen.close.join(" ")}`);
      await send("step 1");
      await send("up");
      break;
    }
    await send("step 300");
    const { log: lines } = await send("drain");
    if (!lines.some(({ text }) => text.startsWith(`Đã load level ${level + 1} `))) {
      fail(`the scripted player did not reach level ${level + 1}`);
    }
    plan.push({ ...seen, level, goals: [...seen.goals.values()] });
  }
  drive.stdin.end();
  return plan;
}

const xdo = (...args) => execFileSync("xdotool", args.map(String), { encoding: "utf8" });
// Since the start of the current run of the game; the log is kept across runs.
let logStart = 0;
const Logged = () => (fs.existsSync(log) ? fs.readFileSync(log, "utf8").slice(logStart) : "");
const Count = (text) => Logged().split(text).length - 1;

async function WaitFor(isDone, what, seconds) {
  for (let waited = 0; waited < seconds; waited += 0.2) {
    if (isDone()) return;
    await sleep(0.2);
  }
  fail(`waited in vain for ${what}`);
}
const Loaded = (level) => () => Logged().includes(`Đã load level ${level} `);

function Start() {
  logStart = fs.existsSync(log) ? fs.readFileSync(log, "utf8").length : 0;
  const game = spawn(`${build}/kestrum`, ["--data", `${scratch}/game`], {
    stdio: "inherit",
    env: { ...process.env, SDL_AUDIODRIVER: "dummy" },
  });
  running = game;
  const window = xdo("search", "--sync", "--onlyvisible", "--name", "^Kestrum$").trim();
  const size = Object.fromEntries(
    xdo("getwindowgeometry", "--shell", window)
      .trim()
      .split("\n")
      .map((line) => line.split("=")),
  );
  const point = async (x, y) => {
    xdo("mousemove", "--window", window, Math.round((x * size.WIDTH) / 1080),
        Math.round(((1920 - y) * size.HEIGHT) / 1920));
    await sleep(0.3);
  };
  const click = async (at) => {
    await point(...at);
    xdo("click", "1");
  };
  return { game, point, click };
}

async function Quit(game) {
  const ended = new Promise((done) => game.on("exit", (code) => done(code)));
  game.kill("SIGTERM");
  const code = await ended;
  running = null;
  if (code !== 0) fail("the game did not quit cleanly");
}

async function Play(plan) {
  const close = plan.find((level) => level.close)?.close;
  const { game, point, click } = Start();
  await WaitFor(Loaded(1), "level 1", 60);
  for (const { level, slots, goals, next } of plan) {
    const won = Count("] Win\n") + 1;
    // Slots in turn, since a piece of a later layer may lie first.
    for (let round = 0; Count("] Win\n") < won; ++round) {
      if (round >= 40) fail(`level ${level} was not finished`);
      for (const [verb, x, y] of Tour(slots[round % slots.length], goals)) {
        if (verb === "up") xdo("mouseup", "1");
        else await point(x, y);
        if (verb === "down") xdo("mousedown", "1");
      }
      await sleep(0.5);
    }
    const ads = Count("InterstitialAdOpenedEvent");
    // Real time decides whether the pacing lets an advertisement through.
    const adOrLevel = () => Count("InterstitialAdOpenedEvent") > ads || Loaded(level + 1)();
    for (let tries = 0; !adOrLevel() && tries < 10; ++tries) {
      await sleep(2.5);
      if (!adOrLevel()) await click(next);
    }
    await WaitFor(adOrLevel, `an advertisement or level ${level + 1}`, 30);
    for (let tries = 0; !Loaded(level + 1)() && tries < 20; ++tries) {
      if (!close) fail("an advertisement showed, but its close button was never seen");
      await sleep(1);
      if (Count("InterstitialAdClosedEvent") <= ads) await click(close);
    }
    await WaitFor(Loaded(level + 1), `level ${level + 1}`, 30);
  }
  await Quit(game);

  const again = Start();
  await WaitFor(Loaded(3), "level 3 after a new start", 60);
  await Quit(again.game);
  if (fs.readFileSync(log, "utf8").includes("[exception]")) fail("a failure was logged");
}

(async () => {
  const plan = await Learn();
  await Play(plan);
  console.log("Levels 1 and 2 were played with the mouse, and a new start resumed at level 3.");
})().catch((error) => fail(error.stack));
EOF
timeout 600 node "$scratch/play.js" "$build" "$scratch"
