// The engine for the web page: a handful of functions, bound with embind, that take the texts
// of the page's fields and give back the engine's own texts and views as JSON.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis/analysis_views.h"
#include "engine/analysis/catalogue_tubes.h"
#include "engine/analysis/sized_design.h"
#include "engine/analysis/tube_analysis.h"
#include "engine/core/fixed_point.h"
#include "engine/input/calculation_request.h"
#include "engine/input/field_entry_checks.h"
#include "engine/input/input_fields.h"
#include "engine/input/messages.h"
#include "engine/input/refrigerant_choices.h"
#include "engine/input/unit_labels.h"
#include "engine/input/unit_switch.h"
#include "io/project_design.h"
#include "io/project_file_reader.h"
#include "io/project_file_writer.h"
#include "json_text.h"

namespace capillary::web {
namespace {

// The caption of the circuits field, the one the relabelling leaves alone.
constexpr std::string_view kCircuitsCaption = "No of Circuit :";

UnitSystem unitOf(int unit) { return unit == 1 ? UnitSystem::Metric : UnitSystem::English; }

InputTexts inputTexts(const emscripten::val& fields) {
    InputTexts texts;
    for (const InputFieldInfo& info : kInputFields) {
        const emscripten::val value = fields[std::string(info.control)];
        if (value.isString()) texts.*info.text = value.as<std::string>();
    }
    return texts;
}

void writeTable(JsonWriter& json, const TableView& table) {
    json.beginObject();
    json.key("columns").beginArray();
    for (const TableColumn& column : table.columns) {
        json.beginObject()
            .field("name", column.name)
            .field("unit", column.unit)
            .field("tip", column.tip)
            .endObject();
    }
    json.endArray();
    json.key("rows").beginArray();
    for (const TableRow& row : table.rows) {
        json.beginObject();
        json.key("cells").beginArray();
        for (const std::string& cell : row.cells) json.value(cell);
        json.endArray();
        json.field("mark", static_cast<int>(row.mark)).field("tip", row.tip).endObject();
    }
    json.endArray();
    json.endObject();
}

void writeAxis(JsonWriter& json, const ChartAxis& axis) {
    json.beginObject()
        .field("title", axis.title)
        .field("scale", static_cast<int>(axis.scale))
        .field("fromZero", axis.fromZero)
        .field("labelDecimals", axis.labelDecimals)
        .field("ticks", axis.ticks);
    if (axis.range) {
        json.key("range")
            .beginArray()
            .value(axis.range->first)
            .value(axis.range->second)
            .endArray();
    }
    json.key("spans").beginArray();
    for (double span : axis.spans) json.value(span);
    json.endArray().endObject();
}

void writePoints(JsonWriter& json, const std::vector<ChartPoint>& points) {
    json.beginArray();
    for (const ChartPoint& point : points) {
        json.beginArray().value(point.x).value(point.y).value(point.readOut).endArray();
    }
    json.endArray();
}

void writeChart(JsonWriter& json, const ChartView& chart) {
    json.beginObject().field("title", chart.title);
    json.key("x");
    writeAxis(json, chart.x);
    json.key("y");
    writeAxis(json, chart.y);
    if (chart.y2) {
        json.key("y2");
        writeAxis(json, *chart.y2);
    }
    json.key("series").beginArray();
    for (const ChartSeries& series : chart.series) {
        json.beginObject()
            .field("name", series.name)
            .field("mark", series.mark)
            .field("style", static_cast<int>(series.style))
            .field("colour", static_cast<int>(series.colour))
            .field("size", series.size)
            .field("listed", series.listed)
            .field("rightAxis", series.rightAxis)
            .field("rule", static_cast<int>(series.rule))
            .field("at", series.at);
        json.key("points");
        writePoints(json, series.points);
        json.key("lower");
        writePoints(json, series.lower);
        json.endObject();
    }
    json.endArray().endObject();
}

void writeLabels(JsonWriter& json, const UnitLabels& labels) {
    json.beginObject()
        .field("Lbl2", labels.Lbl2)
        .field("Lbl3", labels.Lbl3)
        .field("Lbl4", labels.Lbl4)
        .field("Lbl5", labels.Lbl5)
        .field("Lbl6", labels.Lbl6)
        .field("Lbl7", labels.Lbl7)
        .field("Lbl9", kCircuitsCaption)
        .field("Lbl15", labels.Lbl15)
        .field("Lbl17", labels.Lbl17)
        .field("Lbl19", labels.Lbl19)
        .field("Label2", labels.Label2)
        .field("capacityTip", labels.capacityTip)
        .field("evaporatingTip", labels.evaporatingTip)
        .field("condensingTip", labels.condensingTip)
        .field("superheatTip", labels.superheatTip)
        .field("subcoolingTip", labels.subcoolingTip);
    json.key("pressureDropList").beginArray();
    for (std::string_view item : labels.pressureDropList) json.value(item);
    json.endArray().endObject();
}

}  // namespace

// What the page needs before anything is typed: the refrigerants, the fields and the captions
// of each unit system.
std::string setup() {
    JsonWriter json;
    json.beginObject();
    json.key("refrigerants").beginArray();
    for (const std::string_view name : refrigerantNames()) json.value(name);
    json.endArray();
    json.key("fields").beginArray();
    for (const InputFieldInfo& info : kInputFields) {
        json.beginObject()
            .field("control", info.control)
            .field("caption", info.captionControl)
            .field("noun", info.noun)
            .field("typed", checkedWhileTyping(info.field))
            .endObject();
    }
    json.endArray();
    json.field("entryLimit", kEntryTextLimit);
    json.field("lineSizeCaption", kLineSizeCaption);
    json.key("labels").beginArray();
    writeLabels(json, unitLabels(UnitSystem::English));
    writeLabels(json, unitLabels(UnitSystem::Metric));
    json.endArray();
    json.endObject();
    return json.text();
}

// The silent check made as a key is released in a field.
std::string keyRelease(const std::string& control, const std::string& text, int unit) {
    JsonWriter json;
    json.beginObject();
    for (const InputFieldInfo& info : kInputFields) {
        if (info.control != control) continue;
        const KeyReleaseOutcome outcome = checkAfterKeyRelease(info.field, text, unitOf(unit));
        json.field("text", outcome.text).field("whiten", outcome.whiten);
    }
    json.endObject();
    return json.text();
}

// The fields converted as the units switch to `target`: the temperatures, capacity, superheat
// and subcooling by the whole-number rule; the pressure drop rounded to the target's decimals,
// a text without a number keeping the value of the previous switch (`lastPressureDrop`).
std::string switchUnits(const emscripten::val& fields, int targetNumber, double lastPressureDrop) {
    const UnitSystem target = unitOf(targetNumber);
    const InputTexts texts = inputTexts(fields);
    const double pressureDrop =
        convertPressureDrop(texts.maxPressureDrop, target).value_or(lastPressureDrop);
    JsonWriter json;
    json.beginObject()
        .field("pressureDrop", pressureDrop)
        .key("fields")
        .beginObject()
        .field("Txtcapacity", convertInputText(texts.capacity, Quantity::Capacity, target))
        .field("Txtet", convertInputText(texts.evaporating, Quantity::Temperature, target))
        .field("Txtct", convertInputText(texts.condensing, Quantity::Temperature, target))
        .field("Txtsh", convertInputText(texts.superheat, Quantity::TemperatureDifference, target))
        .field("Txtsc", convertInputText(texts.subcooling, Quantity::TemperatureDifference, target))
        .field("Cmbdpd", formatPlainDecimal(pressureDrop))
        .endObject();
    return json.endObject().text();
}

// The Calculate command: its checks, the five results, and the views of the catalogue tubes,
// the second opinion and the flow along the chosen tube (the widest bore when none is chosen).
std::string calculate(const emscripten::val& fields, int unitNumber) {
    const UnitSystem unit = unitOf(unitNumber);
    const CalculationRequest request = checkCalculationRequest(inputTexts(fields), unit);
    JsonWriter json;
    json.beginObject();
    json.key("texts")
        .beginObject()
        .field("Txtsh", request.texts.superheat)
        .field("Txtsc", request.texts.subcooling)
        .endObject();
    if (request.failure) {
        json.key("failure")
            .beginObject()
            .field("control", inputFieldInfo(request.failure->field).control)
            .field("message", request.failure->message)
            .endObject();
        return json.endObject().text();
    }
    const SizedDesign sized = sizeDesign(request, unit);
    const CalculatedDesign& design = sized.calculated;
    if (const auto& out = sized.outputs) {
        json.key("outputs")
            .beginObject()
            .field("Txtlinesize", out->lineSize)
            .field("Lbl13", out->lineSizeCaption)
            .field("Txtvelocity", out->velocity)
            .field("Txtel", out->length)
            .field("Txttpd", out->totalPressureDrop)
            .field("Adpd", out->actualPressureDrop)
            .endObject();
    } else {
        json.field("noPipeSize", Mdlerror::kNoPipeSize);
    }

    const TubeAnalysis analysis = analyseTube(design);
    json.field("summary", designSummary(design));
    const TubesView tubes = tubesView(analysis, defaultBoreToleranceIn(unit));
    json.key("tubes")
        .beginObject()
        .field("suggestion", tubes.suggestion)
        .field("adiabatic", tubes.adiabatic);
    json.key("table");
    writeTable(json, tubes.table);
    json.key("chart");
    writeChart(json, tubes.chart);
    json.endObject();

    const OpinionView opinion = opinionView(analysis);
    json.key("opinion")
        .beginObject()
        .field("hint", opinion.hint)
        .field("adiabatic", opinion.adiabatic);
    json.key("table");
    writeTable(json, opinion.table);
    json.key("reasons").beginArray();
    for (const std::string& reason : opinion.reasons) json.value(reason);
    json.endArray();
    json.key("chart");
    writeChart(json, opinion.chart);
    json.endObject();

    const AlongView along = alongView(analysis, analysis.chosenIndex.value_or(kBoreCount), false);
    json.key("along").beginObject().field("title", along.title);
    json.key("pressure");
    writeChart(json, along.pressure);
    json.key("quality");
    writeChart(json, along.quality);
    json.key("steps");
    writeTable(json, along.steps);
    json.endObject();
    return json.endObject().text();
}

// The bytes of the project file the desktop program would save for these fields.
std::string projectFile(const emscripten::val& fields, int unitNumber) {
    const UnitLabels& labels = unitLabels(unitOf(unitNumber));
    ProjectRecord record;
    record.inputs = inputTexts(fields);
    record.captions = ProjectCaptions{
        .Lbl2 = std::string(labels.Lbl2),
        .Lbl3 = std::string(labels.Lbl3),
        .Lbl4 = std::string(labels.Lbl4),
        .Lbl5 = std::string(labels.Lbl5),
        .Lbl6 = std::string(labels.Lbl6),
        .Lbl7 = std::string(labels.Lbl7),
        .Lbl9 = std::string(kCircuitsCaption),
        .Lbl15 = std::string(labels.Lbl15),
        .Lbl17 = std::string(labels.Lbl17),
        .Lbl19 = std::string(labels.Lbl19),
    };
    record.history = unitNumber == 1 ? 1 : 0;
    record.unit = record.history;
    return projectFileBytes(record);
}

// A project file's bytes opened as the window opens them: the fields' texts and the unit
// system, or the message saying why the file cannot be opened.
std::string openProject(const emscripten::val& bytes, const std::string& fileName) {
    const std::vector<std::uint8_t> data =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    const ProjectReadResult read =
        parseProjectFile(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    JsonWriter json;
    json.beginObject();
    if (!read.ok()) {
        json.field("message", openFailureMessage(fileName, read.reason));
        return json.endObject().text();
    }
    const OpenedDesign opened = openedDesign(*read.record);
    json.field("unit", opened.unit == UnitSystem::Metric ? 1 : 0);
    json.key("fields").beginObject();
    for (const InputFieldInfo& info : kInputFields)
        json.field(info.control, opened.texts.*info.text);
    json.endObject();
    return json.endObject().text();
}

}  // namespace capillary::web

EMSCRIPTEN_BINDINGS(capillary) {
    emscripten::function("setup", &capillary::web::setup);
    emscripten::function("keyRelease", &capillary::web::keyRelease);
    emscripten::function("switchUnits", &capillary::web::switchUnits);
    emscripten::function("calculate", &capillary::web::calculate);
    emscripten::function("projectFile", &capillary::web::projectFile);
    emscripten::function("openProject", &capillary::web::openProject);
}
