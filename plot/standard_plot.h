#pragma once

#include "plot/plot.h"

#include <string>
#include <vector>

namespace plot {

/// The set-up every plot of the program starts from: ranges "XRange" and "YRange", the data
/// area "DataArea" (95 pixels free on the left, 20 on the right, from 15 % to 75 % of the
/// height), and the axes "XAxis" (25 % of the height) and "YAxis" (90 pixels) bound to the two
/// data objects, with room for their tick labels and titles.
void BuildStandardPlot(CPlot& plot, units::CDataObject* xDataObject,
                       units::CDataObject* yDataObject);

/// Adds the title block "PlotTitle" (top, 15 %, bold 10 pt, wrapping onto more lines when long)
/// and gives the two axes their titles (see SetAxisTitles).
void AddStandardTextBlocks(CPlot& plot, const std::string& title, const std::string& xLabel,
                           const std::string& yLabel);

/// The titles of "XAxis" and "YAxis": each label followed by the axis's current display unit in
/// brackets, formed again at every layout; right-clicking a title offers the units.
void SetAxisTitles(CPlot& plot, const std::string& xLabel, const std::string& yLabel);

/// The title an axis of the plot shows in the current display unit (empty without one).
std::string AxisTitle(const CPlot& plot, const char* axisName);

/// Puts a curve into a standard plot, replacing the curve of that name: series from the two
/// lists (as long as the X list), a unit-aware curve with the given category rows, and the
/// pointer marker (a white circle with a coordinate read-out). Returns the new curve.
CDataAreaCurve* ReplaceCurve(CPlot& plot, const std::string& name,
                             const std::vector<double>& xValues, const std::vector<double>& yValues,
                             int xCategoryRow, int yCategoryRow);

}  // namespace plot
