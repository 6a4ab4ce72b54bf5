// The web page in headless Chromium, against the command-line sizer over the same engine.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startBrowser, openPage, typeDesign, outputs, sizerJson, sizerText } from "./browser.mjs";

const README_DESIGN = { refrigerant: "R22", capacity: "1", evaporating: "40", condensing: "110",
  subcooling: "10", maxDp: "10", circuits: "1" };
const METRIC_DESIGN = { units: "si", refrigerant: "R134a", capacity: "3", evaporating: "-5", condensing: "45",
  subcooling: "5", maxDp: "2", circuits: "2" };
const NO_BORE_DESIGN = { refrigerant: "R290", capacity: "10", evaporating: "40", condensing: "110",
  subcooling: "10", maxDp: "1", circuits: "1" };

let session;
const scratch = mkdtempSync(join(tmpdir(), "capillary-web-"));
before(async () => { session = await startBrowser(); });
after(async () => { await session.stop(); });

// Calculate from the keyboard: Enter in the last field submits the form.
async function calculate(page) {
  await page.press("#Txtcircuit", "Enter");
}

function expectedOutputs(json) {
  if (json.lineSize === undefined || json.lineSize === null) {
    return { Txtlinesize: "", Lbl13: "", Txtvelocity: "", Txtel: "", Txttpd: "", Adpd: "" };
  }
  return { Txtlinesize: json.lineSize, Lbl13: json.lineSizeCaption, Txtvelocity: json.velocity,
    Txtel: json.length, Txttpd: json.totalPressureDrop, Adpd: json.actualPressureDrop };
}

describe("Calculate", () => {
  for (const [name, design] of [["README's worked example", README_DESIGN], ["a Metric design", METRIC_DESIGN],
    ["a design no bore meets", NO_BORE_DESIGN]]) {
    test(`${name} gives the command line's texts`, async (t) => {
      const page = await openPage(session);
      t.diagnostic(`page usable ${await page.evaluate(() => document.body.dataset.ready)} ms after navigation`);
      await typeDesign(page, design);
      await calculate(page);
      const json = sizerJson(design);
      assert.deepEqual(await outputs(page), expectedOutputs(json));
      const message = await page.textContent("#Message");
      assert.equal(message, json.lineSize ? "" : "There is not any pipe size with this data.");
      await calculate(page);
      t.diagnostic(`Calculate with drawing took ${await page.evaluate(() => document.body.dataset.calculateMs)} ms`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  const refused = [
    ["a condensing temperature below its range", { ...README_DESIGN, condensing: "50" }],
    ["an empty capacity", { ...README_DESIGN, capacity: undefined }],
    // Typing 12 tons empties the field as the key is released; Calculate then finds it empty.
    ["a capacity above its range", { ...README_DESIGN, capacity: "12" }],
  ];
  for (const [name, design] of refused) {
    test(`${name} is refused with the window's message and a red field`, async () => {
      const page = await openPage(session);
      await typeDesign(page, design);
      await calculate(page);
      const args = ["--refrigerant", "R22", "--evaporating", "40", "--condensing", design.condensing,
        "--subcooling", "10", "--max-dp", "10", "--circuits", "1"];
      if (design.capacity === "12" || !design.capacity) {
        // what the field holds once typing has emptied it
      } else {
        args.push("--capacity", design.capacity);
      }
      const cli = sizerText(args);
      const [, message, field] = cli.match(/^error: (.*)\nfield: (\w+)/m);
      assert.equal(await page.textContent("#Message"), message);
      const invalid = await page.evaluate(() => [...document.querySelectorAll(".invalid")].map((e) => e.id));
      assert.deepEqual(invalid, [field]);
      assert.equal(await page.$eval(`#${field}`, (e) => getComputedStyle(e).backgroundColor), "rgb(255, 0, 0)");
      assert.equal(await page.getAttribute(`#${field}`, "aria-invalid"), "true");
      await page.close();
    });
  }
});

describe("catalogue tubes", () => {
  for (const [name, design] of [["English", README_DESIGN], ["Metric", METRIC_DESIGN]]) {
    test(`the ${name} table matches capillary-size --tubes --json`, async () => {
      const page = await openPage(session);
      await typeDesign(page, design);
      await calculate(page);
      const { tubes } = sizerJson(design, ["--tubes"]);
      const rows = await page.$$eval("#TubesTable tbody tr", (trs) =>
        trs.map((tr) => ({ cells: [...tr.cells].map((c) => c.textContent), chosen: tr.className === "chosen" })));
      assert.equal(rows.length, tubes.length);
      const metric = design.units === "si";
      tubes.forEach((tube, i) => {
        const bore = Number(rows[i].cells[0]);
        assert.ok(Math.abs(bore - (metric ? tube.boreMm : tube.boreIn)) < 1e-9, `bore of row ${i + 1}`);
        // A bore that no capillary carries the flow through has no length on either side.
        if (tube.lengthFt === null) {
          assert.equal(rows[i].cells[1], "\u2014", `length of row ${i + 1}`);
        } else {
          const length = Number(rows[i].cells[1]);
          const expected = metric ? tube.lengthFt * 0.3048 : tube.lengthFt;
          assert.ok(Math.abs(length - expected) <= 1e-3 * expected, `length of row ${i + 1}: ${length} vs ${expected}`);
        }
        assert.equal(rows[i].chosen, tube.suggested, `suggestion in row ${i + 1}`);
      });
      const suggestion = await page.textContent("#Suggestion");
      // The command line prints the sentences a line each; the page runs them on.
      const words = (text) => text.replace(/\s+/g, " ").trim();
      assert.ok(words(sizerText([...cliArgs(design), "--tubes"])).includes(words(suggestion)), suggestion);
      // The charts are drawn: the catalogue's lengths, the second opinion's flows, the march.
      for (const chart of ["TubesChart", "OpinionChart", "PressureChart", "QualityChart"]) {
        assert.ok(await page.$(`#${chart} svg polyline`), chart);
      }
      await page.close();
    });
  }
});

function cliArgs(design) {
  const args = ["--refrigerant", design.refrigerant, "--capacity", design.capacity, "--evaporating",
    design.evaporating, "--condensing", design.condensing, "--subcooling", design.subcooling,
    "--max-dp", design.maxDp, "--circuits", design.circuits];
  if (design.units === "si") args.push("--units", "si");
  return args;
}

const fieldIds = ["Cmbrt", "Txtcapacity", "Txtet", "Txtct", "Txtsh", "Txtsc", "Cmbdpd", "Txtcircuit"];
const fieldValues = (page) => page.evaluate((ids) => ids.map((id) => document.getElementById(id).value), fieldIds);

describe("keeping a design", () => {
  test("a link reproduces the design and its results", async () => {
    const page = await openPage(session);
    await typeDesign(page, METRIC_DESIGN);
    await calculate(page);
    const again = await openPage(session, new URL(page.url()).search);
    assert.deepEqual(await fieldValues(again), await fieldValues(page));
    assert.equal(await again.isChecked("#Metric"), true);
    assert.deepEqual(await outputs(again), await outputs(page));
    await page.close();
    await again.close();
  });

  test("a downloaded .cqz is sized by the desktop reader alike and opens again in the page", async () => {
    const page = await openPage(session);
    await typeDesign(page, METRIC_DESIGN);
    await calculate(page);
    const [download] = await Promise.all([page.waitForEvent("download"), page.click("#Save")]);
    const file = join(scratch, "design.cqz");
    await download.saveAs(file);
    assert.equal(readFileSync(file, "utf8").split("\r\n").length, 24);  // 23 lines, each ended by CR LF
    const cli = sizerText([file, "--json"]);
    assert.deepEqual(await outputs(page), expectedOutputs(JSON.parse(cli)));

    const fresh = await openPage(session);
    await fresh.setInputFiles("#Open", file);
    await fresh.waitForFunction(() => document.getElementById("Cmbrt").value !== "");
    assert.deepEqual(await fieldValues(fresh), await fieldValues(page));
    assert.equal(await fresh.isChecked("#Metric"), true);
    await calculate(fresh);
    assert.deepEqual(await outputs(fresh), await outputs(page));
    await page.close();
    await fresh.close();
  });

  test("a file cut short is refused with the desktop program's reason", async () => {
    const file = join(scratch, "short.cqz");
    writeFileSync(file, "R22\r\n1\r\n");
    const page = await openPage(session);
    await page.setInputFiles("#Open", file);
    await page.waitForFunction(() => !document.getElementById("Message").hidden);
    const reason = sizerText(["short.cqz"], { cwd: scratch }).replace(/^capillary-size: /, "").trim();
    assert.equal(await page.textContent("#Message"), reason);
    assert.equal(await page.inputValue("#Txtcapacity"), "");
    await page.close();
  });
});

describe("plain use", () => {
  test("switching units converts the fields as the window does and relabels them", async () => {
    const page = await openPage(session);
    await typeDesign(page, README_DESIGN);
    await calculate(page);
    await page.check("#Metric");
    // Whole numbers for capacity and temperatures, the pressure drop to two decimals in bar/m.
    assert.deepEqual(await fieldValues(page), ["R22", "4", "4", "43", "0", "6", "2.26", "1"]);
    assert.equal(await page.textContent("#Lbl7"), "Max. Pressure drop (Bar / Meter) :");
    assert.equal(await page.textContent("#Txtel"), "");
    await page.check("#English");
    assert.deepEqual((await fieldValues(page)).slice(1, 7), ["1", "39", "109", "0", "11", "10"]);
    await page.close();
  });


  test("at 200 % zoom of a 1024 px window nothing scrolls sideways and Tab walks the form in order", async () => {
    const page = await openPage(session, "?refrigerant=R22&capacity=1&evaporating=40&condensing=110&subcooling=10&max_dp=10&circuits=1");
    await page.setViewportSize({ width: 512, height: 768 });
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 512);
    await page.focus("#English");
    const order = [];
    for (let i = 0; i < 11; i++) {
      await page.keyboard.press("Tab");
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, [...fieldIds, "Cmdcalculate", "Save", "Open"]);
    // Every input is named by its caption.
    for (const id of fieldIds) {
      assert.ok((await page.locator(`#${id}`).evaluate((e) => e.labels[0].textContent)).endsWith(":"), id);
    }
    await page.close();
  });
});
