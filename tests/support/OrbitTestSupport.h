#pragma once
// Helpers shared by the orbit diagram tests: an opened model and a recording
// surface with simple queries over the calls it received.

#include <QColor>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

#include "diagrams/Graphics.h"
#include "model/OrreluxModel.h"
#include "support/OpenedModel.h"

namespace orrelux::test {

using orrelux::OpenedModel;

struct Recording {
    std::vector<GraphicsCall> calls;
    Graphics g;

    explicit Recording(int width = 800, int height = 685) : g(nullptr, width, height) {
        g.SetRecorder(&calls);
    }

    std::vector<GraphicsCall> Find(GraphicsOp op) const {
        std::vector<GraphicsCall> found;
        for (const auto& c : calls)
            if (c.op == op) found.push_back(c);
        return found;
    }
    std::vector<GraphicsCall> Find(GraphicsOp op, const QColor& color) const {
        std::vector<GraphicsCall> found;
        for (const auto& c : calls)
            if (c.op == op && c.color == color) found.push_back(c);
        return found;
    }
    // Index of the first call of op in the colour, or -1.
    long IndexOf(GraphicsOp op, const QColor& color) const {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].op == op && calls[i].color == color) return static_cast<long>(i);
        return -1;
    }
    const GraphicsCall* String(const QString& text) const {
        for (const auto& c : calls)
            if (c.op == GraphicsOp::DrawString && c.text == text) return &c;
        return nullptr;
    }
    std::vector<QString> Strings() const {
        std::vector<QString> texts;
        for (const auto& c : calls)
            if (c.op == GraphicsOp::DrawString) texts.push_back(c.text);
        return texts;
    }
};

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The first primitive the surface would paint (every coordinate finite: one
// with a coordinate that is not is skipped) with a coordinate or size beyond
// reach of the surface, or a pen width or text size in force at it that is
// not finite; empty when there is none.
inline std::string AbsurdGeometry(const std::vector<GraphicsCall>& calls, double reach = 1e5) {
    for (const auto& c : calls) {
        switch (c.op) {
            case GraphicsOp::ForeColor:
            case GraphicsOp::PenWidth:
            case GraphicsOp::PenHeight:
            case GraphicsOp::TextFont:
            case GraphicsOp::TextSize:
            case GraphicsOp::Bold: continue;
            default: break;
        }
        const std::string what = std::string(GraphicsOpName(c.op)) + " " + c.text.toStdString();
        if (!std::isfinite(c.penWidth) || !std::isfinite(c.textSize))
            return what + ": pen or text size not finite";
        bool painted = true;
        for (double v : c.args) painted = painted && std::isfinite(v);
        if (!painted) continue;
        for (double v : c.args)
            if (std::fabs(v) > reach) return what + ": " + std::to_string(v);
    }
    return {};
}

}  // namespace orrelux::test
