#pragma once
// SvgChart: a small chart drawn as inline SVG text (axes, ticks, lines, bars, a
// legend), for reports that must open in any browser without a script. Owns the
// marks until Render().
#include <string>
#include <utility>
#include <vector>

namespace GameLogic {

class SvgChart {
public:
    SvgChart(int width, int height, std::string title);

    // Axis ranges. X ticks are given (value, label); Y ticks are chosen from the range.
    void SetX(double min, double max, std::vector<std::pair<double, std::string>> ticks, std::string label = {});
    void SetY(double min, double max, std::string label = {});

    void Line(const std::vector<std::pair<double, double>>& points, const std::string& color, bool dashed = false,
              bool dots = false);
    // A filled rectangle from (x0, y0) to (x1, y1) in data units, with a hover title.
    void Bar(double x0, double x1, double y0, double y1, const std::string& color, const std::string& tip = {});
    void Whisker(double x, double y0, double y1, const std::string& color);
    void HorizontalRule(double y, const std::string& color, const std::string& label = {});
    void Legend(const std::string& name, const std::string& color, bool dashed = false);

    std::string Render() const;

    static std::string Escape(const std::string& text);

private:
    double X(double v) const;
    double Y(double v) const;

    int m_Width, m_Height;
    std::string m_Title;
    double m_X0 = 0, m_X1 = 1, m_Y0 = 0, m_Y1 = 1;
    std::vector<std::pair<double, std::string>> m_XTicks;
    std::string m_XLabel, m_YLabel;
    std::string m_Marks;
    std::vector<std::pair<std::string, std::pair<std::string, bool>>> m_Legend;
};

} // namespace GameLogic
