// Draws a chart view of the engine (axes, series, rules, bands) as SVG. The engine decides
// what is drawn and its words; this only places it.
"use strict";

const Charts = (() => {
  const NS = "http://www.w3.org/2000/svg";
  const COLOURS = ["#1f4e9a", "#c05000", "#2a8a2a", "#000000", "#c00000", "#6a3d9a"];
  const STYLE = { Line: 0, DashedLine: 1, Marker: 2, Band: 3 };
  const RULE = { None: 0, Horizontal: 1, Vertical: 2 };
  const SCALE = { Linear: 0, Logarithmic: 1, LogarithmicFifths: 2 };
  const W = 640, H = 360, M = { left: 64, right: 64, top: 30, bottom: 46 };

  function el(name, attrs, text) {
    const node = document.createElementNS(NS, name);
    for (const [k, v] of Object.entries(attrs || {})) node.setAttribute(k, v);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  const finite = (v) => typeof v === "number" && Number.isFinite(v);

  // The figures an axis must take in: its series' points, the rules across it, its spans.
  function figuresOf(view, axis, key) {
    const out = [...view[key].spans];
    for (const s of view.series) {
      const onThis = key === "x" || (key === "y2") === s.rightAxis;
      if (!onThis) continue;
      if (s.rule === RULE.None) {
        for (const p of s.points.concat(s.lower)) out.push(key === "x" ? p[0] : p[1]);
      } else if ((s.rule === RULE.Vertical) === (key === "x")) {
        out.push(s.at);
      }
    }
    return out.filter((v) => finite(v) && (axis.scale === SCALE.Linear || v > 0));
  }

  function niceStep(span, count) {
    const raw = span / Math.max(count, 1);
    const power = Math.pow(10, Math.floor(Math.log10(raw)));
    const f = raw / power;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * power;
  }

  // The range and the ticks of an axis, padded around its figures unless it is fixed.
  function scaleOf(axis, figures) {
    const log = axis.scale !== SCALE.Linear;
    let lo, hi;
    if (axis.range) {
      [lo, hi] = axis.range;
    } else if (figures.length === 0) {
      [lo, hi] = log ? [1, 10] : [0, 1];
    } else {
      lo = Math.min(...figures);
      hi = Math.max(...figures);
      if (log) {
        if (axis.scale === SCALE.Logarithmic) {
          lo = Math.pow(10, Math.floor(Math.log10(lo)));
          hi = Math.pow(10, Math.ceil(Math.log10(hi) + 1e-12));
        } else {
          lo /= 1.1;
          hi *= 1.1;
        }
      } else {
        if (axis.fromZero) lo = Math.min(0, lo);
        const pad = (hi - lo || Math.abs(hi) || 1) * 0.05;
        if (!(axis.fromZero && lo === 0)) lo -= pad;
        hi += pad;
      }
    }
    if (!(hi > lo)) hi = lo + 1;
    const ticks = [];
    if (log) {
      const perDecade = axis.scale === SCALE.LogarithmicFifths ? 5 : 1;
      for (let k = Math.floor(Math.log10(lo) * perDecade); k <= Math.ceil(Math.log10(hi) * perDecade); k++) {
        const v = Math.pow(10, k / perDecade);
        if (v >= lo * 0.9999 && v <= hi * 1.0001) ticks.push(v);
      }
    } else {
      const step = niceStep(hi - lo, axis.ticks > 1 ? axis.ticks - 1 : 6);
      for (let v = Math.ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) ticks.push(v);
    }
    const t = log ? Math.log10 : (v) => v;
    const a = t(lo), b = t(hi);
    return { lo, hi, ticks, at: (v) => (t(v) - a) / (b - a), decimals: axis.labelDecimals };
  }

  function label(v, decimals) {
    if (decimals >= 0) return v.toFixed(decimals);
    if (v !== 0 && (Math.abs(v) < 0.01 || Math.abs(v) >= 1e5)) return v.toPrecision(2);
    return String(Number(v.toPrecision(6)));
  }

  function draw(figure, view) {
    figure.replaceChildren();
    if (!view.series.length) {
      figure.append(Object.assign(document.createElement("p"), { textContent: view.title }));
      return;
    }
    const sx = scaleOf(view.x, figuresOf(view, view.x, "x"));
    const sy = scaleOf(view.y, figuresOf(view, view.y, "y"));
    const sy2 = view.y2 ? scaleOf(view.y2, figuresOf(view, view.y2, "y2")) : null;
    const pw = W - M.left - M.right, ph = H - M.top - M.bottom;
    const X = (v) => M.left + sx.at(v) * pw;
    const Y = (v, right) => M.top + (1 - (right ? sy2 : sy).at(v)) * ph;
    const listed = view.series.filter((s) => s.listed && s.name);
    const legendRows = Math.ceil(listed.length / 3);
    const height = H + legendRows * 16;
    const svg = el("svg", { viewBox: `0 0 ${W} ${height}`, role: "img", "aria-label": view.title });
    svg.append(el("title", {}, view.title));
    svg.append(el("text", { x: W / 2, y: 18, "text-anchor": "middle", "font-weight": "bold" }, view.title));
    const frame = el("g", { stroke: "#ccc" });
    for (const v of sx.ticks) {
      frame.append(el("line", { x1: X(v), x2: X(v), y1: M.top, y2: M.top + ph }));
      svg.append(el("text", { x: X(v), y: M.top + ph + 14, "text-anchor": "middle" }, label(v, sx.decimals)));
    }
    for (const v of sy.ticks) {
      frame.append(el("line", { x1: M.left, x2: M.left + pw, y1: Y(v), y2: Y(v) }));
      svg.append(el("text", { x: M.left - 4, y: Y(v) + 4, "text-anchor": "end" }, label(v, sy.decimals)));
    }
    if (sy2) {
      for (const v of sy2.ticks) {
        svg.append(el("text", { x: M.left + pw + 4, y: Y(v, true) + 4 }, label(v, sy2.decimals)));
      }
    }
    frame.append(el("rect", { x: M.left, y: M.top, width: pw, height: ph, fill: "none", stroke: "#666" }));
    svg.append(frame);
    svg.append(el("text", { x: M.left + pw / 2, y: M.top + ph + 32, "text-anchor": "middle" }, view.x.title));
    svg.append(el("text", { transform: `translate(14 ${M.top + ph / 2}) rotate(-90)`, "text-anchor": "middle" }, view.y.title));
    if (sy2) {
      svg.append(el("text", { transform: `translate(${W - 10} ${M.top + ph / 2}) rotate(90)`, "text-anchor": "middle" }, view.y2.title));
    }

    const plot = el("g", {});
    const inRange = (p, right) => finite(p[0]) && finite(p[1]) && (view.x.scale === SCALE.Linear || p[0] > 0) &&
      ((right ? view.y2 : view.y).scale === SCALE.Linear || p[1] > 0);
    for (const s of view.series) {
      const colour = COLOURS[s.colour] || "#000";
      const g = el("g", { "data-series": s.mark || s.name });
      if (s.rule === RULE.Horizontal && finite(s.at)) {
        g.append(el("line", { x1: M.left, x2: M.left + pw, y1: Y(s.at, s.rightAxis), y2: Y(s.at, s.rightAxis),
          stroke: colour, "stroke-width": s.size, "stroke-dasharray": s.style === STYLE.DashedLine ? "6 4" : "" }));
      } else if (s.rule === RULE.Vertical && finite(s.at)) {
        g.append(el("line", { y1: M.top, y2: M.top + ph, x1: X(s.at), x2: X(s.at),
          stroke: colour, "stroke-width": s.size, "stroke-dasharray": s.style === STYLE.DashedLine ? "6 4" : "" }));
      } else if (s.style === STYLE.Band) {
        const upper = s.points.filter((p) => inRange(p, s.rightAxis));
        const lower = s.lower.filter((p) => inRange(p, s.rightAxis)).reverse();
        const pts = upper.concat(lower).map((p) => `${X(p[0])},${Y(p[1], s.rightAxis)}`).join(" ");
        g.append(el("polygon", { points: pts, fill: colour, "fill-opacity": 0.18, stroke: "none" }));
      } else if (s.style === STYLE.Marker) {
        for (const p of s.points.filter((q) => inRange(q, s.rightAxis))) {
          const c = el("circle", { cx: X(p[0]), cy: Y(p[1], s.rightAxis), r: s.size / 2, fill: colour });
          if (p[2]) c.append(el("title", {}, s.name ? `${s.name}: ${p[2]}` : p[2]));
          g.append(c);
        }
      } else {
        const pts = s.points.filter((p) => inRange(p, s.rightAxis)).map((p) => `${X(p[0])},${Y(p[1], s.rightAxis)}`);
        g.append(el("polyline", { points: pts.join(" "), fill: "none", stroke: colour, "stroke-width": s.size,
          "stroke-dasharray": s.style === STYLE.DashedLine ? "6 4" : "" }));
      }
      plot.append(g);
    }
    svg.append(plot);

    listed.forEach((s, i) => {
      const x = M.left + (i % 3) * (pw / 3), y = H - 4 + Math.floor(i / 3) * 16;
      const colour = COLOURS[s.colour] || "#000";
      svg.append(s.style === STYLE.Band
        ? el("rect", { x, y: y - 8, width: 18, height: 8, fill: colour, "fill-opacity": 0.3 })
        : el("line", { x1: x, x2: x + 18, y1: y - 4, y2: y - 4, stroke: colour, "stroke-width": 2,
            "stroke-dasharray": s.style === STYLE.DashedLine ? "6 4" : "" }));
      svg.append(el("text", { x: x + 22, y }, s.name));
    });
    figure.append(svg);
  }

  return { draw };
})();
