// The page: the main window's inputs and Calculate command over the engine compiled to
// WebAssembly, the catalogue tubes, the second opinion and the flow along the tube below.
"use strict";

(async () => {
  const $ = (id) => document.getElementById(id);
  const INPUTS = ["Cmbrt", "Txtcapacity", "Txtet", "Txtct", "Txtsh", "Txtsc", "Cmbdpd", "Txtcircuit"];
  // The design in the page's address: short names a link keeps readable.
  const QUERY = { Cmbrt: "refrigerant", Txtcapacity: "capacity", Txtet: "evaporating", Txtct: "condensing",
    Txtsh: "superheat", Txtsc: "subcooling", Cmbdpd: "max_dp", Txtcircuit: "circuits" };
  const OUTPUTS = ["Txtlinesize", "Lbl13", "Txtvelocity", "Txtel", "Txttpd", "Adpd"];
  const MARKS = ["", "chosen", "choke", "sized-end"];

  const engine = await createCapillary();
  const setup = JSON.parse(engine.setup());
  let unit = 0;
  let lastPressureDrop = 1;

  for (const name of setup.refrigerants) $("Cmbrt").append(new Option(name, name));

  const fields = () => Object.fromEntries(INPUTS.map((id) => [id, $(id).value]));
  const whiten = (id) => { $(id).classList.remove("invalid"); $(id).removeAttribute("aria-invalid"); };

  function say(message) {
    $("Message").textContent = message || "";
    $("Message").hidden = !message;
  }

  function relabel() {
    const labels = setup.labels[unit];
    for (const id of ["Lbl2", "Lbl3", "Lbl4", "Lbl5", "Lbl6", "Lbl7", "Lbl15", "Lbl17", "Lbl19", "Label2"]) {
      $(id).textContent = labels[id];
    }
    const tips = { Txtcapacity: "capacityTip", Txtet: "evaporatingTip", Txtct: "condensingTip",
      Txtsh: "superheatTip", Txtsc: "subcoolingTip" };
    for (const [id, tip] of Object.entries(tips)) $(id).title = labels[tip];
    $("PressureDrops").replaceChildren(...labels.pressureDropList.map((v) => new Option(v, v)));
    $(unit ? "Metric" : "English").checked = true;
  }

  function clearResults() {
    for (const id of OUTPUTS) $(id).textContent = "";
    $("Analysis").hidden = true;
  }

  function fillTable(table, view) {
    const head = document.createElement("thead");
    const tr = head.insertRow();
    for (const c of view.columns) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = c.unit ? `${c.name}\n${c.unit}` : c.name;
      if (c.tip) th.title = c.tip;
      tr.append(th);
    }
    const body = document.createElement("tbody");
    for (const row of view.rows) {
      const r = body.insertRow();
      if (MARKS[row.mark]) r.className = MARKS[row.mark];
      row.cells.forEach((text, i) => {
        const cell = r.insertCell();
        cell.textContent = text;
        if (i === 0 && row.tip) cell.title = row.tip;
      });
    }
    table.replaceChildren(head, body);
  }

  function showAnalysis(result) {
    $("Summary").textContent = result.summary;
    fillTable($("TubesTable"), result.tubes.table);
    $("Suggestion").textContent = result.tubes.suggestion;
    $("TubesAdiabatic").textContent = result.tubes.adiabatic;
    Charts.draw($("TubesChart"), result.tubes.chart);
    $("OpinionHint").textContent = result.opinion.hint;
    fillTable($("OpinionTable"), result.opinion.table);
    $("OpinionReasons").replaceChildren(...result.opinion.reasons.map((r) =>
      Object.assign(document.createElement("li"), { textContent: r })));
    $("OpinionAdiabatic").textContent = result.opinion.adiabatic;
    Charts.draw($("OpinionChart"), result.opinion.chart);
    $("AlongTitle").textContent = result.along.title;
    Charts.draw($("PressureChart"), result.along.pressure);
    Charts.draw($("QualityChart"), result.along.quality);
    fillTable($("StepTable"), result.along.steps);
    $("Analysis").hidden = false;
  }

  function keepInAddress() {
    const query = new URLSearchParams(Object.entries(fields()).map(([id, v]) => [QUERY[id], v]));
    query.set("units", unit ? "metric" : "english");
    history.replaceState(null, "", `?${query}`);
  }

  function calculate() {
    const started = performance.now();
    const result = JSON.parse(engine.calculate(fields(), unit));
    $("Txtsh").value = result.texts.Txtsh;
    $("Txtsc").value = result.texts.Txtsc;
    keepInAddress();
    if (result.failure) {
      const field = $(result.failure.control);
      field.classList.add("invalid");
      field.setAttribute("aria-invalid", "true");
      say(result.failure.message);
      return;
    }
    if (result.outputs) {
      say("");
      for (const id of OUTPUTS) $(id).textContent = result.outputs[id];
    } else {
      say(result.noPipeSize);
      for (const id of OUTPUTS) $(id).textContent = "";
    }
    showAnalysis(result);
    document.body.dataset.calculateMs = (performance.now() - started).toFixed(1);
  }

  function setFields(values) {
    for (const id of INPUTS) {
      if (values[id] === undefined) continue;
      $(id).value = values[id];
      whiten(id);
    }
  }

  function switchUnits(target) {
    if (target === unit) return;
    const converted = JSON.parse(engine.switchUnits(fields(), target, lastPressureDrop));
    lastPressureDrop = converted.pressureDrop;
    unit = target;
    setFields(converted.fields);
    relabel();
    clearResults();
  }

  async function openFile(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const opened = JSON.parse(engine.openProject(bytes, file.name));
    if (opened.message) {
      say(opened.message);
      return;
    }
    say("");
    unit = opened.unit;
    setFields(opened.fields);
    if (Number.isFinite(parseFloat(opened.fields.Cmbdpd))) lastPressureDrop = parseFloat(opened.fields.Cmbdpd);
    relabel();
    clearResults();
    keepInAddress();
  }

  function download() {
    const text = engine.projectFile(fields(), unit);
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/octet-stream" }));
    link.download = "design.cqz";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  $("Design").addEventListener("submit", (event) => { event.preventDefault(); calculate(); });
  for (const input of document.querySelectorAll("input[name=units]")) {
    input.addEventListener("change", () => switchUnits(Number(input.value)));
  }
  for (const field of setup.fields) {
    const input = $(field.control);
    // The text boxes take six typed characters; the lists have no such limit.
    if (field.control.startsWith("Txt")) input.maxLength = setup.entryLimit;
    if (field.typed) {
      input.addEventListener("keyup", (event) => {
        // Enter calculates; its release belongs to no typing.
        if (event.key === "Enter") return;
        const outcome = JSON.parse(engine.keyRelease(field.control, input.value, unit));
        if (outcome.text !== input.value) input.value = outcome.text;
        if (outcome.whiten) whiten(field.control);
      });
    }
  }
  $("Cmbrt").addEventListener("change", () => whiten("Cmbrt"));
  $("Save").addEventListener("click", download);
  $("Open").addEventListener("change", (event) => {
    const file = event.target.files[0];
    if (file) openFile(file);
    event.target.value = "";
  });

  relabel();
  const query = new URLSearchParams(location.search);
  if (query.has("units") || query.has("refrigerant")) {
    if ((query.get("units") || "").toLowerCase() === "metric") {
      unit = 1;
      relabel();
    }
    setFields(Object.fromEntries(INPUTS.filter((id) => query.has(QUERY[id])).map((id) => [id, query.get(QUERY[id])])));
  }
  for (const id of ["Cmdcalculate", "Save", "Open"]) $(id).disabled = false;
  $("Status").textContent = "Ready.";
  document.body.dataset.ready = (performance.now()).toFixed(1);
  if (query.has("refrigerant")) {
    calculate();
  } else {
    // While the engineer types, one design per refrigerant is worked through out of sight, a
    // refrigerant at a time, so that each one's tables are built and the engine's code fully
    // compiled before the first Calculate.
    const idle = window.requestIdleCallback || ((work) => setTimeout(work, 0));
    const waiting = [...setup.refrigerants];
    const warm = () => {
      const refrigerant = waiting.shift();
      const sample = { Cmbrt: refrigerant, Txtcapacity: "1", Txtet: "40", Txtct: "110", Txtsh: "0", Txtsc: "10",
        Cmbdpd: "10", Txtcircuit: "1" };
      const result = JSON.parse(engine.calculate(sample, 0));
      if (result.tubes && waiting.length === setup.refrigerants.length - 1) {
        const unseen = document.createElement("figure");
        for (const chart of [result.tubes.chart, result.opinion.chart, result.along.pressure, result.along.quality]) {
          Charts.draw(unseen, chart);
        }
      }
      if (waiting.length) idle(warm);
    };
    idle(warm);
  }
})();
