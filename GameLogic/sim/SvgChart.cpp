/*
 * Builds an SVG chart as one string. The setters fix the data ranges, and X() and Y() turn data
 * values into pixels with them. Drawing calls convert at once and append finished markup to
 * m_Marks, so both ranges must be set before anything is drawn; a later change would move the axes
 * but not the marks. Legend entries wait in a list, and Render() puts the frame, grid, labels,
 * marks and legend together without changing the chart.
 */
#include "GameLogic/sim/SvgChart.h"

#include <cmath>
#include <cstdio>

namespace GameLogic {

namespace {

// Pixel margins around the plot area: a chart 400 wide plots its data from x = 46 to x = 388.
constexpr double kLeft = 46, kRight = 12, kTop = 38, kBottom = 34;

std::string F(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string Label(double v) {
    char buf[32];
    // Whole values lose the decimal, with 1e-9 of slack for rounding in summed ticks: 20 gives
    // "20", 2.5 gives "2.5".
    if (std::fabs(v - std::round(v)) < 1e-9) std::snprintf(buf, sizeof buf, "%.0f", v);
    else std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// A "nice" tick step giving about `count` ticks over `span`.
double NiceStep(double span, int count) {
    if (span <= 0) return 1;
    const double raw = span / count;
    // The power of ten at or below raw leaves f between 1 and 10, which is then snapped to 1, 2, 5
    // or 10. A span of 37 with count 5 gives raw 7.4, mag 1 and step 5; a span of 100 gives raw
    // 20, mag 10 and step 20.
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / mag;
    return (f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10) * mag;
}

} // namespace

SvgChart::SvgChart(int width, int height, std::string title)
    : m_Width(width), m_Height(height), m_Title(std::move(title)) {}

// Works in a single pass over the input, so the ampersands of the entities it writes are not
// escaped again.
std::string SvgChart::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void SvgChart::SetX(double min, double max, std::vector<std::pair<double, std::string>> ticks, std::string label) {
    m_X0 = min;
    // An empty or reversed range becomes one unit wide, so X() never divides by zero; SetY does
    // the same for Y().
    m_X1 = max > min ? max : min + 1;
    m_XTicks = std::move(ticks);
    m_XLabel = std::move(label);
}

void SvgChart::SetY(double min, double max, std::string label) {
    m_Y0 = min;
    m_Y1 = max > min ? max : min + 1;
    m_YLabel = std::move(label);
}

// Linear and not clamped, so values outside the range land outside the plot area. At width 400 and
// range 0 to 10, 5 maps to 46 + 0.5 * 342 = 217.
double SvgChart::X(double v) const { return kLeft + (v - m_X0) / (m_X1 - m_X0) * (m_Width - kLeft - kRight); }
double SvgChart::Y(double v) const {
    // SVG y grows downward, hence the subtraction: at height 200 the minimum sits at 166 and the
    // maximum at 38.
    return m_Height - kBottom - (v - m_Y0) / (m_Y1 - m_Y0) * (m_Height - kTop - kBottom);
}

void SvgChart::Line(const std::vector<std::pair<double, double>>& points, const std::string& color, bool dashed,
                    bool dots) {
    if (points.empty()) return;
    std::string d;
    for (const auto& [x, y] : points) d += (d.empty() ? "" : " ") + F(X(x)) + "," + F(Y(y));
    m_Marks += "<polyline fill=\"none\" stroke=\"" + color + "\" stroke-width=\"1.6\"" +
               (dashed ? " stroke-dasharray=\"5,3\"" : "") + " points=\"" + d + "\"/>\n";
    if (dots)
        for (const auto& [x, y] : points)
            m_Marks += "<circle cx=\"" + F(X(x)) + "\" cy=\"" + F(Y(y)) + "\" r=\"2.6\" fill=\"" + color + "\"/>\n";
}

void SvgChart::Bar(double x0, double x1, double y0, double y1, const std::string& color, const std::string& tip) {
    // y0 and y1 may come in either order, but x0 must not exceed x1, or the width turns negative.
    const double left = X(x0), right = X(x1), top = Y(std::max(y0, y1)), bottom = Y(std::min(y0, y1));
    m_Marks += "<rect x=\"" + F(left) + "\" y=\"" + F(top) + "\" width=\"" + F(right - left) + "\" height=\"" +
               F(bottom - top) + "\" fill=\"" + color + "\">";
    // The title has to be a child of the rect to show as its hover text, so the rect is closed
    // only afterwards.
    if (!tip.empty()) m_Marks += "<title>" + Escape(tip) + "</title>";
    m_Marks += "</rect>\n";
}

void SvgChart::Whisker(double x, double y0, double y1, const std::string& color) {
    const double px = X(x);
    m_Marks += "<line x1=\"" + F(px) + "\" x2=\"" + F(px) + "\" y1=\"" + F(Y(y0)) + "\" y2=\"" + F(Y(y1)) +
               "\" stroke=\"" + color + "\" stroke-width=\"1\" opacity=\"0.7\"/>\n";
}

void SvgChart::HorizontalRule(double y, const std::string& color, const std::string& label) {
    m_Marks += "<line x1=\"" + F(kLeft) + "\" x2=\"" + F(m_Width - kRight) + "\" y1=\"" + F(Y(y)) + "\" y2=\"" +
               F(Y(y)) + "\" stroke=\"" + color + "\" stroke-dasharray=\"3,3\"/>\n";
    if (!label.empty())
        m_Marks += "<text x=\"" + F(m_Width - kRight - 2) + "\" y=\"" + F(Y(y) - 3) +
                   "\" text-anchor=\"end\" font-size=\"10\" fill=\"" + color + "\">" + Escape(label) + "</text>\n";
}

// Only stored here, because right alignment in Render() places entries from the last one back.
void SvgChart::Legend(const std::string& name, const std::string& color, bool dashed) {
    m_Legend.push_back({name, {color, dashed}});
}

std::string SvgChart::Render() const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(m_Width) + "\" height=\"" +
                    std::to_string(m_Height) + "\" viewBox=\"0 0 " + std::to_string(m_Width) + " " +
                    std::to_string(m_Height) + "\" font-family=\"sans-serif\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    s += "<text x=\"" + F(kLeft) + "\" y=\"14\" font-size=\"12\" font-weight=\"bold\">" + Escape(m_Title) + "</text>\n";
    // Y grid and ticks.
    const double step = NiceStep(m_Y1 - m_Y0, 5);
    // Starts at the first multiple of step inside the range: 3 to 37 has step 5 and ticks 5 to 35.
    // The small slack keeps the top tick when repeated addition overshoots slightly.
    for (double v = std::ceil(m_Y0 / step) * step; v <= m_Y1 + step * 1e-6; v += step) {
        s += "<line x1=\"" + F(kLeft) + "\" x2=\"" + F(m_Width - kRight) + "\" y1=\"" + F(Y(v)) + "\" y2=\"" + F(Y(v)) +
             "\" stroke=\"#e4e4e4\"/>\n";
        s += "<text x=\"" + F(kLeft - 4) + "\" y=\"" + F(Y(v) + 3.5) + "\" text-anchor=\"end\" font-size=\"10\">" +
             Label(v) + "</text>\n";
    }
    for (const auto& [v, label] : m_XTicks)
        s += "<text x=\"" + F(X(v)) + "\" y=\"" + F(m_Height - kBottom + 13) +
             "\" text-anchor=\"middle\" font-size=\"10\">" + Escape(label) + "</text>\n";
    if (!m_XLabel.empty())
        s += "<text x=\"" + F((kLeft + m_Width - kRight) / 2) + "\" y=\"" + F(m_Height - 4.0) +
             "\" text-anchor=\"middle\" font-size=\"10\" fill=\"#555\">" + Escape(m_XLabel) + "</text>\n";
    if (!m_YLabel.empty())
        s += "<text transform=\"translate(11," + F((kTop + m_Height - kBottom) / 2) +
             ") rotate(-90)\" text-anchor=\"middle\" font-size=\"10\" fill=\"#555\">" + Escape(m_YLabel) + "</text>\n";
    s += "<line x1=\"" + F(kLeft) + "\" x2=\"" + F(m_Width - kRight) + "\" y1=\"" + F(Y(m_Y0)) + "\" y2=\"" +
         F(Y(m_Y0)) + "\" stroke=\"#888\"/>\n";
    // SVG paints in document order, so the marks go after the grid and base line to lie on top of
    // them.
    s += m_Marks;
    // Legend, right-aligned on the line under the title.
    double x = m_Width - kRight;
    // Walks backwards while x moves left, so the entries read left to right in the order they were
    // added.
    for (auto it = m_Legend.rbegin(); it != m_Legend.rend(); ++it) {
        // Estimated width, as text is not measured: 18 for the swatch and gaps plus 6.5 per
        // character, with names over 12 characters counted at 70%. Ten characters take 83, twenty
        // take 109.
        const double w = 18 +
                         6.5 * static_cast<double>(it->first.size() > 12 ? it->first.size() * 0.7 : it->first.size());
        x -= w;
        s += "<line x1=\"" + F(x) + "\" x2=\"" + F(x + 12) + "\" y1=\"25\" y2=\"25\" stroke=\"" + it->second.first +
             "\" stroke-width=\"3\"" + (it->second.second ? " stroke-dasharray=\"4,2\"" : "") + "/>\n";
        s += "<text x=\"" + F(x + 15) + "\" y=\"28.5\" font-size=\"10\">" + Escape(it->first) + "</text>\n";
    }
    s += "</svg>\n";
    return s;
}

} // namespace GameLogic
