// What the page's tests share: the built page served from 127.0.0.1 by python3's static server,
// headless Chromium driven by playwright-core, and the command-line sizer to compare with.
import { spawn, execFileSync } from "node:child_process";
import { createServer } from "node:net";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const root = fileURLToPath(new URL("../..", import.meta.url));
export const webDir = process.env.CAPILLARY_WEB_DIR || join(root, "build/web");
export const sizer = process.env.CAPILLARY_SIZE || join(root, "build/bin/capillary-size");

function freePort() {
  return new Promise((done, fail) => {
    const server = createServer().listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => done(port));
    });
    server.on("error", fail);
  });
}

async function waitForServer(url) {
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(url)).ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`no static server at ${url}`);
}

// Starts the server and the browser; `stop` ends both.
export async function startBrowser() {
  const port = await freePort();
  const server = spawn("python3", ["-m", "http.server", "-b", "127.0.0.1", "-d", webDir, String(port)],
    { stdio: "ignore" });
  const base = `http://127.0.0.1:${port}/`;
  await waitForServer(base);
  const profile = mkdtempSync(join(tmpdir(), "capillary-chromium-"));
  // A fresh profile each run (playwright passes it as --user-data-dir).
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    acceptDownloads: true,
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
  return {
    base,
    browser,
    async stop() {
      await browser.close();
      server.kill();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page (with a query string, if given) and waits until the engine is ready.
export async function openPage(session, query = "") {
  const page = await session.browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e));
  await page.goto(session.base + query);
  await page.waitForSelector("body[data-ready]");
  page.errors = errors;
  return page;
}

// Types a design as an engineer would: key by key, so the checks made while typing run.
export async function typeDesign(page, design) {
  if (design.units === "si") await page.check("#Metric");
  if (design.refrigerant) await page.selectOption("#Cmbrt", design.refrigerant);
  const fields = { Txtcapacity: "capacity", Txtet: "evaporating", Txtct: "condensing", Txtsc: "subcooling",
    Cmbdpd: "maxDp", Txtcircuit: "circuits" };
  for (const [id, key] of Object.entries(fields)) {
    await page.fill(`#${id}`, "");
    if (design[key] !== undefined) await page.locator(`#${id}`).pressSequentially(design[key]);
  }
}

export async function outputs(page) {
  return page.evaluate(() => Object.fromEntries(["Txtlinesize", "Lbl13", "Txtvelocity", "Txtel", "Txttpd", "Adpd"]
    .map((id) => [id, document.getElementById(id).textContent])));
}

// The command-line sizer's JSON for a design (its exit code 2, no bore, is an answer too).
export function sizerJson(design, extra = []) {
  const args = ["--refrigerant", design.refrigerant, "--capacity", design.capacity, "--evaporating",
    design.evaporating, "--condensing", design.condensing, "--subcooling", design.subcooling,
    "--max-dp", design.maxDp, "--circuits", design.circuits, "--json", ...extra];
  if (design.units === "si") args.push("--units", "si");
  try {
    return JSON.parse(execFileSync(sizer, args, { encoding: "utf8" }));
  } catch (e) {
    if (e.status === 2) return JSON.parse(e.stdout);
    throw e;
  }
}

export function sizerText(args, options = {}) {
  try {
    return execFileSync(sizer, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"], ...options });
  } catch (e) {
    return e.stdout + e.stderr;
  }
}
