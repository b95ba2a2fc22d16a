"""Flat shapes that can be joined, cut, moved and grown (growing makes the ink outlines)."""

import math
import re

import cairo

FONT = "League Spartan Black"


class Shape:
    """Wraps `render(context, grow)`, which paints the shape's coverage, `grow` pixels fatter."""

    def __init__(self, render):
        self._render = render

    def mask(self, context, grow=0):
        context.push_group()
        context.set_operator(cairo.OPERATOR_OVER)
        context.set_source_rgb(0, 0, 0)
        self._render(context, grow)
        return context.pop_group()

    def _combined(self, other, operator, other_growth):
        def render(context, grow):
            context.mask(self.mask(context, grow))
            context.set_source(other.mask(context, grow * other_growth))
            context.set_operator(operator)
            context.paint()
        return Shape(render)

    def __add__(self, other):
        return self._combined(other, cairo.OPERATOR_OVER, 1)

    def __sub__(self, other):
        return self._combined(other, cairo.OPERATOR_DEST_OUT, -1)

    def __and__(self, other):
        return self._combined(other, cairo.OPERATOR_DEST_IN, 1)

    def grown(self, amount):
        return Shape(lambda context, grow: self._render(context, grow + amount))

    def _transformed(self, matrix, scale=1):
        def render(context, grow):
            context.transform(matrix)
            self._render(context, grow / scale)
        return Shape(render)

    def moved(self, x, y):
        return self._transformed(cairo.Matrix(x0=x, y0=y))

    def turned(self, degrees, x=64, y=64):
        """Clockwise about (x, y), by default an icon's centre."""
        turn = cairo.Matrix.init_rotate(math.radians(degrees))
        return self._transformed(cairo.Matrix(x0=-x, y0=-y) * turn * cairo.Matrix(x0=x, y0=y))

    def scaled(self, scale, x=64, y=64):
        return self._transformed(cairo.Matrix(scale, 0, 0, scale, x - x * scale, y - y * scale), scale)

    def mirrored(self, x=64):
        return self._transformed(cairo.Matrix(xx=-1, x0=2 * x))


def _traced(trace, margin=0, filled=True):
    """The path that `trace(context)` makes, with a rounded margin round it."""
    def render(context, grow):
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.new_path()
        trace(context)
        reach = margin + grow
        if filled:
            context.fill_preserve()
        if reach < 0:
            context.set_operator(cairo.OPERATOR_DEST_OUT)
        context.set_line_width(2 * abs(reach))
        context.stroke()
    return Shape(render)


def _trace_commands(context, commands):
    """Follows absolute M (move), L (lines), C (curves) and Z (close) commands."""
    steps = {"M": (context.move_to, 2), "L": (context.line_to, 2), "C": (context.curve_to, 6)}
    for letter, operands in re.findall(r"([MLCZ])([^MLCZ]*)", commands):
        if letter == "Z":
            context.close_path()
            continue
        step, count = steps[letter]
        numbers = [float(number) for number in operands.split()]
        for start in range(0, len(numbers), count):
            step(*numbers[start:start + count])


def path(commands, rounding=0):
    return _traced(lambda context: _trace_commands(context, commands + "Z"), rounding)


def line(commands, width):
    return _traced(lambda context: _trace_commands(context, commands), width / 2, filled=False)


def arc(x, y, radius, start, end, width):
    """Clockwise from `start` to `end`, in degrees from three o'clock."""
    return _traced(lambda context: context.arc(x, y, radius, math.radians(start), math.radians(end)),
                   width / 2, filled=False)


def ellipse(x, y, radius_x, radius_y):
    def trace(context):
        context.save()
        context.translate(x, y)
        context.scale(radius_x, radius_y)
        context.arc(0, 0, 1, 0, math.tau)
        context.close_path()
        context.restore()
    return _traced(trace)


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(left, top, right, bottom, radius):
    corners = [(right - radius, bottom - radius), (left + radius, bottom - radius),
               (left + radius, top + radius), (right - radius, top + radius)]

    def trace(context):
        for quarter, (x, y) in enumerate(corners):
            context.arc(x, y, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        context.close_path()
    return _traced(trace)


def star(x, y, outer, inner, points=5, rounding=0):
    def trace(context):
        for index in range(2 * points):
            radius, angle = (inner if index % 2 else outer), index * math.pi / points
            context.line_to(x + radius * math.sin(angle), y - radius * math.cos(angle))
        context.close_path()
    return _traced(trace, rounding)


def _select_font(context, size):
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)
    context.select_font_face(FONT)
    context.set_font_size(size)


def text_width(words, size):
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    _select_font(context, size)
    return context.text_extents(words).width


def text(words, x, y, size, rounding=0):
    """One line, its capitals centred on (x, y)."""
    def trace(context):
        _select_font(context, size)
        extents = context.text_extents(words)
        context.move_to(x - extents.x_bearing - extents.width / 2, y + context.text_extents("H").height / 2)
        context.text_path(words)
    return _traced(trace, rounding)


def union(shapes):
    shapes = list(shapes)

    def render(context, grow):
        for shape in shapes:
            context.mask(shape.mask(context, grow))
    return Shape(render)
