// The browser game played by touch in headless Chromium: the menu drawn, New
// Game, the opening story skipped, the practice range played to its end by
// dragging the scope and firing with a second finger, then the page reloaded
// and Continue reaching the apartment from the save kept in local storage.
// Each device of the run plays it all and reports the page's frame times.
//
//   node tests/web/smoke.mjs --dir build-web --playwright DIR/node_modules
//        [--chromium /usr/bin/chromium] [--shots DIR] [--device NAME]...
//
// Devices: desktop (960x640, pixel ratio 1) and phone (a 2400x1080 screen:
// 800x360 at pixel ratio 3). Exit code 0 when every check passed.
import { createRequire } from "node:module";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";

const DEVICES = {
  desktop: { viewport: { width: 960, height: 640 }, deviceScaleFactor: 1, isMobile: false },
  phone: { viewport: { width: 800, height: 360 }, deviceScaleFactor: 3, isMobile: true },
};
const STAGE = { width: 480, height: 320 };

function parseArgs(argv) {
  const args = { dir: "build-web", chromium: "/usr/bin/chromium", shots: "", playwright: "", devices: [] };
  for (let i = 2; i < argv.length; ++i) {
    const take = () => {
      if (i + 1 >= argv.length) throw new Error(`${argv[i]} needs a value`);
      return argv[++i];
    };
    switch (argv[i]) {
      case "--dir": args.dir = take(); break;
      case "--chromium": args.chromium = take(); break;
      case "--shots": args.shots = take(); break;
      case "--playwright": args.playwright = take(); break;
      case "--device": {
        const name = take();
        if (!DEVICES[name]) throw new Error(`unknown device '${name}'`);
        args.devices.push(name);
        break;
      }
      default: throw new Error(`unknown option '${argv[i]}'`);
    }
  }
  if (!args.playwright) throw new Error("--playwright DIR (the node_modules holding playwright-core) is needed");
  if (args.devices.length === 0) args.devices = ["desktop", "phone"];
  return args;
}

// The build's files over HTTP on 127.0.0.1, nothing outside the folder.
const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
function serve(dir) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
    const file = path.resolve(root, "." + (name.endsWith("/") ? name + "index.html" : name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The pixels of an 8-bit, non-interlaced RGB or RGBA PNG (what Chromium's
// screenshots are).
function decodePng(buffer) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString("latin1", at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) throw new Error(`unexpected PNG (depth ${depth}, colour ${colour})`);
      channels = colour === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    } else if (type === "IEND") {
      break;
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = v & 255;
    }
  }
  return { width, height, channels, pixels };
}

class Player {
  constructor(page, device, shots) {
    this.page = page;
    this.device = device;
    this.shots = shots;
    this.nextTouchId = 1;
  }

  frame() { return this.page.evaluate(() => (window.Module && Module.varnleyFrame ? Module.varnleyFrame() : null)); }
  clip(p) { return this.page.evaluate((q) => Module.varnleyClip(q), p); }

  async waitFor(what, test, ms) {
    const until = Date.now() + ms;
    let last;
    while (Date.now() < until) {
      try {
        last = await test();
        if (last) return last;
      } catch (e) {
        last = e.message;
      }
      await sleep(100);
    }
    throw new Error(`${this.device}: waited ${ms} ms for ${what} (last: ${JSON.stringify(last)}; frame ${JSON.stringify(await this.frame().catch(() => null))})`);
  }
  async waitForClip(p, ms = 20000) {
    return this.waitFor(`clip ${p} to show`, async () => {
      const c = await this.clip(p);
      return c && c.visible && c.box ? c : null;
    }, ms);
  }
  async waitForScene(scene, ms) {
    return this.waitFor(`scene ${scene}`, async () => {
      const f = await this.frame();
      return f && f.scene === scene ? f : null;
    }, ms);
  }

  // A stage point in the page's CSS pixels (the stage stretches over the canvas).
  async toPage(p) {
    const r = await this.page.evaluate(() => {
      const b = Module.canvas.getBoundingClientRect();
      return { left: b.left, top: b.top, width: b.width, height: b.height };
    });
    return { x: r.left + (p.x / STAGE.width) * r.width, y: r.top + (p.y / STAGE.height) * r.height };
  }
  static centre(box) { return { x: box.x + box.width / 2, y: box.y + box.height / 2 }; }

  async tapClip(p) {
    const c = await this.waitForClip(p);
    const at = await this.toPage(Player.centre(c.box));
    await this.page.touchscreen.tap(at.x, at.y);
    return c;
  }

  // Raw touch events, several fingers at once, as a phone sends them.
  async touch(type, points) {
    const touchPoints = [];
    for (const p of points) {
      const at = await this.toPage(p);
      touchPoints.push({ x: at.x, y: at.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 });
    }
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  // Drags the scope onto the clip at `target` with one finger, then, with the
  // finger still down, fires with a second one and lifts both.
  async aimAndFire(target, shotName) {
    const plan = await this.waitFor(`the scope to reach ${target}`, async () => {
      const p = await this.page.evaluate((q) => Module.varnleyAimPlan(q), target);
      return p && !p.error ? p : null;
    }, 20000);
    const fire = await this.waitForClip("mission_holder.firebtn");
    const drag = { id: this.nextTouchId++ };
    const second = { id: this.nextTouchId++ };
    await this.touch("touchStart", [{ ...plan.grab, ...drag }]);
    const steps = 8;
    for (let i = 1; i <= steps; ++i) {
      const p = { x: plan.grab.x + ((plan.drop.x - plan.grab.x) * i) / steps, y: plan.grab.y + ((plan.drop.y - plan.grab.y) * i) / steps };
      await this.touch("touchMove", [{ ...p, ...drag }]);
      await sleep(35);
    }
    await sleep(150);  // a few ticks for the scope to settle on the target
    if (shotName) await this.shot(shotName);
    const held = { ...plan.drop, ...drag };
    const firePoint = { ...Player.centre(fire.box), ...second };
    await this.touch("touchStart", [held, firePoint]);
    await sleep(60);
    await this.touch("touchEnd", [held]);
    await this.touch("touchEnd", []);
  }

  async shot(name) {
    if (!this.shots) return;
    fs.mkdirSync(this.shots, { recursive: true });
    await this.page.screenshot({ path: path.join(this.shots, `web_${this.device}_${name}.png`) });
  }

  // Distinct colours of the page as shown, and the share of pixels that are
  // not near black: a drawn menu has many of both. (The canvas itself cannot
  // be read back once shown, so the page's screenshot is.)
  async screenColours() {
    const png = decodePng(await this.page.screenshot({ type: "png" }));
    const seen = new Set();
    let lit = 0;
    let count = 0;
    for (let y = 0; y < png.height; y += 4) {
      for (let x = 0; x < png.width; x += 4) {
        const i = (y * png.width + x) * png.channels;
        const [r, g, b] = [png.pixels[i], png.pixels[i + 1], png.pixels[i + 2]];
        seen.add((r << 16) | (g << 8) | b);
        if (r + g + b > 60) ++lit;
        ++count;
      }
    }
    return { colours: seen.size, lit: lit / count };
  }
}

async function play(browser, deviceName, url, shots) {
  const device = DEVICES[deviceName];
  const context = await browser.newContext({ ...device, hasTouch: true });
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`console error: ${m.text()}`);
  });
  const player = new Player(page, deviceName, shots);
  player.cdp = await context.newCDPSession(page);
  const report = { device: deviceName };

  const loadStart = Date.now();
  await page.goto(url);
  await player.waitForClip("newgame_btn", 30000);
  report.menuMs = Date.now() - loadStart;
  // The age warning over the menu goes after a few seconds.
  await player.waitFor("the age warning to go", async () => {
    const w = await player.clip("warning");
    return !w || !w.visible;
  }, 15000).catch(() => {});
  await sleep(800);  // the menu's opening settles
  await player.shot("menu");
  const menu = await player.screenColours();
  if (menu.colours < 200 || menu.lit < 0.1) throw new Error(`${deviceName}: the menu looks blank (${JSON.stringify(menu)})`);
  report.menuColours = menu.colours;
  report.canvasPixels = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);

  // New Game: the first touch also lets the sound out.
  await player.tapClip("newgame_btn");
  await sleep(300);
  report.audio = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
  if (report.audio === "suspended") throw new Error(`${deviceName}: the sound stayed off after the first touch`);

  // The opening story: part 1 arms its skip about six seconds in, part 2 at once.
  const story = await player.waitForClip("skip_btn");
  await sleep(6800);
  await player.tapClip("skip_btn");
  await player.waitFor("the second part of the story", async () => {
    const f = await player.frame();
    return f && f.frame !== story.frame ? f : null;
  }, 5000).catch(() => {});
  await sleep(1200);
  await player.tapClip("skip_btn");

  // The practice range: three targets, the reload between them.
  await page.evaluate(() => Module.varnleyResetStepTimes());
  await player.aimAndFire("T1.h", "mission");
  await player.tapClip("reload_btn");
  await sleep(2500);  // the dummy falls, step 2 begins
  await player.aimAndFire("T2.h");
  await player.tapClip("reload_btn");
  await sleep(2000);  // the bottle breaks, step 3 begins
  await player.aimAndFire("T3.h");
  report.rangeFrames = await page.evaluate(() => Module.varnleyStepTimes());
  await player.waitForScene("Appartment", 30000);
  await sleep(500);
  await player.shot("apartment_new_game");

  // The save outlives the page: reload, Continue, the apartment again.
  const saved = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("varnley2/")));
  if (!saved.includes("varnley2/Varnley2.json")) throw new Error(`${deviceName}: nothing saved in local storage (${saved})`);
  await page.reload();
  await player.tapClip("continue_btnPress", 30000);
  await player.waitForScene("Appartment", 20000);
  await page.evaluate(() => Module.varnleyResetStepTimes());
  await sleep(3000);
  report.apartmentFrames = await page.evaluate(() => Module.varnleyStepTimes());
  await player.shot("apartment_after_reload");

  // Hidden, the game quits; shown again, it starts anew at the menu.
  await page.evaluate(() => Module._varnley_page_shown(0));
  const gone = await player.frame();
  if (gone !== null) throw new Error(`${deviceName}: the game went on while the page was hidden (${JSON.stringify(gone)})`);
  await page.evaluate(() => Module._varnley_page_shown(1));
  await player.waitForClip("continue_btnPress", 30000);

  if (problems.length) throw new Error(`${deviceName}: ${problems.join("; ")}`);
  await context.close();
  return report;
}

async function main() {
  const args = parseArgs(process.argv);
  const require = createRequire(path.resolve(args.playwright) + path.sep);
  const { chromium } = require("playwright-core");
  const server = await serve(args.dir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath: args.chromium, headless: true, args: ["--no-sandbox"] });
  let failed = false;
  try {
    for (const name of args.devices) {
      const started = Date.now();
      const report = await play(browser, name, url, args.shots);
      report.seconds = Math.round((Date.now() - started) / 100) / 10;
      console.log(`web smoke: ${name} passed ${JSON.stringify(report)}`);
    }
  } catch (e) {
    failed = true;
    console.error(`web smoke: FAILED: ${e.message}`);
  } finally {
    await browser.close();
    server.close();
  }
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(`web smoke: FAILED: ${e.stack || e}`);
  process.exit(1);
});
