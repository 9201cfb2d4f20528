// Plays levels 1 and 2 in the real game's window with the mouse alone, from the launch through
// Next, and then checks that a relaunch resumes at level 3.
//
// The scripted player first tells where the tray, each layer's goals, Next and an advertisement's
// close button are, playing the levels in the same way. The window's game shuffles the pieces its
// own way, so every piece in view is carried past each open goal of the layer in one stroke, and
// snaps onto its own on the way.
//
// Usage: node window_test.js BUILD_FOLDER, on a display such as that of xvfb-run.
'use strict';

const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');

const build = path.resolve(process.argv[2] || 'build');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrum-window-'));
const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

// A piece hangs this far above the pointer.
const kPointerOffset = 300;
const kLift = 80;
// Long enough for a lifted piece to come within a fingertip of the point under which it hangs.
const kHold = 0.35;
// A returning piece is home after 0.3 s, and the tray forgets presses for 0.5 s after a placement.
const kSettle = 0.7;
const kRounds = 4;
const kGripStep = 200;
const kLevels = [1, 2];
const kLongestAd = 60;
// The built-in advertisement can be closed after a few seconds.
const kAdCloseSeconds = 4;

const centerOf = ({rect: [x, y, w, h]}) => [x + w / 2, y + h / 2];
const parentOf = (node) => node.path.slice(0, node.path.lastIndexOf('/'));
const having = (nodes, component) => nodes.filter((node) => node.components.includes(component));
const named = (nodes, name) => {
  const node = nodes.find((each) => each.name === name);
  if (!node) throw new Error(`${name} is not shown`);
  return node;
};

// The pointer and the log of kestrum-drive, on virtual time.
class Drive {
  constructor(data) {
    this.child = spawn(path.join(build, 'kestrum-drive'), ['--data', data], {
      stdio: ['pipe', 'pipe', 'inherit'],
    });
    this.answers = [];
    this.texts = [];
    readline.createInterface({input: this.child.stdout}).on('line', (line) => {
      this.answers.shift()(JSON.parse(line));
    });
  }

  send(command) {
    return new Promise((resolve, reject) => {
      this.answers.push(
          (answer) =>
              answer.error ? reject(new Error(`${command}: ${answer.error}`)) : resolve(answer));
      this.child.stdin.write(`${command}\n`);
    });
  }

  async nodes() {
    return (await this.send('tree')).nodes;
  }
  down([x, y]) {
    return this.send(`down ${x} ${y}`);
  }
  move([x, y]) {
    return this.send(`move ${x} ${y}`);
  }
  up() {
    return this.send('up');
  }
  wait(seconds) {
    return this.send(`step ${seconds}`);
  }
  async logged() {
    const {log} = await this.send('drain');
    this.texts.push(...log.map((line) => line.text));
    return this.texts;
  }

  quit() {
    this.child.stdin.end();
    return new Promise((done) => this.child.on('exit', done));
  }
}

// The pointer and the log of the game in its own window, on the machine's clock.
class Window {
  constructor(data) {
    this.log = path.join(data, 'kestrum.log');
    this.child = spawn(path.join(build, 'kestrum'), ['--data', data], {
      stdio: 'inherit',
      env: {SDL_AUDIODRIVER: 'dummy', ASAN_OPTIONS: 'detect_leaks=0', ...process.env},
    });
    this.exited =
        new Promise((done) => this.child.on('exit', (code, signal) => done(code ?? signal)));
    const id = execFileSync(
                   'timeout',
                   ['60', 'xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Kestrum$'])
                   .toString()
                   .trim()
                   .split('\n')[0];
    const geometry = execFileSync('xdotool', ['getwindowgeometry', '--shell', id]).toString();
    this.id = id;
    this.width = Number(/WIDTH=(\d+)/.exec(geometry)[1]);
    this.height = Number(/HEIGHT=(\d+)/.exec(geometry)[1]);
  }

  // Logical pixels from the bottom left, scaled to the window.
  xdotool(...steps) {
    execFileSync('xdotool', steps.map(String));
  }
  point([x, y]) {
    return [
      'mousemove', '--window', this.id, Math.round((x * this.width) / 1080),
      Math.round(((1920 - y) * this.height) / 1920)
    ];
  }
  down(at) {
    this.xdotool(...this.point(at), 'mousedown', 1);
  }
  move(to) {
    this.xdotool(...this.point(to));
  }
  up() {
    this.xdotool('mouseup', 1);
  }
  wait(seconds) {
    return sleep(seconds);
  }
  async logged() {
    const text = fs.existsSync(this.log) ? fs.readFileSync(this.log, 'utf8') : '';
    return text.split('\n').map((line) => line.replace(/^\S+ \S+ \[\w+\] /, ''));
  }

  async awaitLogged(line, seconds = 60) {
    for (let waited = 0; waited < seconds; waited += 0.2) {
      if ((await this.logged()).some((each) => each.startsWith(line))) return;
      await sleep(0.2);
    }
    throw new Error(`"${line}" was never logged`);
  }

  // As a closed window would.
  async quit() {
    this.child.kill('SIGTERM');
    const code = await this.exited;
    if (code !== 0) throw new Error(`the game ended with ${code}`);
    if (fs.readFileSync(this.log, 'utf8').includes('[exception]'))
      throw new Error('a failure was logged');
  }
}

// Throws the row to one end, and then lifts whatever is at `from` and carries it past every goal.
async function Stroke(player, layout, end, from, goals) {
  const [start, finish] =
      end === 0 ? [layout.trayLeft, layout.trayRight] : [layout.trayRight, layout.trayLeft];
  await player.down(start);
  await player.move(finish);
  await player.up();
  await player.wait(kSettle);

  await player.down(from);
  await player.wait(0.1);
  await player.move([from[0], from[1] + kLift]);
  await player.wait(0.1);
  for (const [x, y] of goals) {
    await player.move([x, y - kPointerOffset]);
    await player.wait(kHold);
  }
  await player.up();
  await player.wait(kSettle);
}

const Count = (lines, wanted) => lines.filter((line) => line === wanted).length;

// Until the layer is done: "GetGrass" when another follows, "Win" after the last.
async function PlayLayer(player, layout, goals) {
  const before = await player.logged();
  const opened = Count(before, 'GetGrass');
  const won = Count(before, 'Win');
  for (let round = 0; round < kRounds; ++round) {
    for (const [end, from] of layout.grips) {
      await Stroke(player, layout, end, from, goals);
      const after = await player.logged();
      if (Count(after, 'Win') > won) return true;
      if (Count(after, 'GetGrass') > opened) return false;
    }
  }
  throw new Error(`the layer of goals ${JSON.stringify(goals)} was not finished`);
}

// Plays the level in the scripted player, and notes where everything is.
async function Learn(level) {
  const drive = new Drive(path.join(scratch, `drive_${level}`));
  await drive.send(`pref level_egg_chest ${level}`);
  await drive.wait(6);
  let nodes = await drive.nodes();
  const view = named(nodes, 'viewPort').rect;
  const middle = view[1] + view[3] / 2;
  const layout = {
    trayLeft: [view[0] + 60, middle],
    trayRight: [view[0] + view[2] - 60, middle],
    // At either end of the row, closer together than the cells are wide, so that each piece in view
    // is under one of them.
    grips: [],
    layers: [],
  };
  for (const end of [0, 1]) {
    for (let x = view[0] + kGripStep / 2; x < view[0] + view[2] - 40; x += kGripStep)
      layout.grips.push([end, [x, middle]]);
  }
  const seen = new Set();
  for (;;) {
    const goals = having(nodes, 'Goals').filter((goal) => !seen.has(parentOf(goal)));
    goals.forEach((goal) => seen.add(parentOf(goal)));
    layout.layers.push(goals.map(centerOf));
    if (await PlayLayer(drive, layout, layout.layers.at(-1))) break;
    await drive.wait(1.5);
    nodes = await drive.nodes();
  }
  await drive.wait(3);
  layout.next = centerOf(named(await drive.nodes(), 'nextBtn'));
  await drive.down(layout.next);
  await drive.up();
  // Where the advertisement that Next may show is closed.
  for (let waited = 0; waited < kLongestAd && !layout.adClose; waited += 0.5) {
    await drive.wait(0.5);
    const close = (await drive.nodes()).find((node) => node.name === 'AdClose');
    if (close) layout.adClose = centerOf(close);
  }
  await drive.quit();
  return layout;
}

// Taps Next, and closes the advertisement if one shows.
async function GoToNextLevel(game, layout, level) {
  const ads = (lines) => Count(lines, 'InterstitialAdOpenedEvent');
  const shown = ads(await game.logged());
  await Tap(game, layout.next);
  for (let waited = 0; waited < kLongestAd; waited += 0.5) {
    const lines = await game.logged();
    if (lines.some((line) => line.startsWith(`Đã load level ${level} `))) return;
    if (ads(lines) > shown && waited >= kAdCloseSeconds && waited % 1 === 0) {
      if (!layout.adClose)
        throw new Error('an advertisement showed, but not in the scripted player');
      await Tap(game, layout.adClose);
    }
    await game.wait(0.5);
  }
  throw new Error(`level ${level} did not follow Next`);
}

async function Tap(player, at) {
  await player.down(at);
  await player.wait(0.1);
  await player.up();
}

async function main() {
  const layouts = [];
  for (const level of kLevels) layouts.push(await Learn(level));

  const data = path.join(scratch, 'game');
  let game = new Window(data);
  for (const [index, level] of kLevels.entries()) {
    const layout = layouts[index];
    await game.awaitLogged(`Đã load level ${level} từ asset bundle: `);
    await game.wait(2);
    for (const goals of layout.layers) await PlayLayer(game, layout, goals);
    await game.wait(3);
    await GoToNextLevel(game, layout, level + 1);
    console.log(`Level ${level} was played with the mouse.`);
  }
  await game.quit();

  fs.rmSync(data + '/kestrum.log', {force: true});
  game = new Window(data);
  await game.awaitLogged('Đã load level 3 ');
  await game.quit();
  console.log('A relaunch resumed at level 3.');
}

main().then(() => fs.rmSync(scratch, {recursive: true, force: true})).catch((error) => {
  console.error(`window test: ${error.message}; what the game wrote is in ${scratch}`);
  process.exit(1);
});
