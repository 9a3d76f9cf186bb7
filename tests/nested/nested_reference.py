#!/usr/bin/env python3
"""Independent reference figures for the nested gage R&R tests.

Run once by hand; its output is what nested_anova_test.cpp expects. The sums
of squares are worked from totals (the correction-factor form), not from
deviations about means as the program does, and the F tail is the
regularized incomplete beta by its continued fraction, so that neither
shares a line with the code under test.
"""
import math
import sys

def betacf(a, b, x):
    tiny = 1e-300
    qab, qap, qam = a + b, a + 1.0, a - 1.0
    c, d = 1.0, 1.0 - qab * x / qap
    d = 1.0 / (d if abs(d) > tiny else tiny)
    h = d
    for m in range(1, 10000):
        m2 = 2 * m
        aa = m * (b - m) * x / ((qam + m2) * (a + m2))
        d = 1.0 + aa * d; d = 1.0 / (d if abs(d) > tiny else tiny)
        c = 1.0 + aa / c; c = c if abs(c) > tiny else tiny
        h *= d * c
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2))
        d = 1.0 + aa * d; d = 1.0 / (d if abs(d) > tiny else tiny)
        c = 1.0 + aa / c; c = c if abs(c) > tiny else tiny
        de = d * c
        h *= de
        if abs(de - 1.0) < 1e-16:
            break
    return h

def betai(a, b, x):
    if x <= 0: return 0.0
    if x >= 1: return 1.0
    lbt = math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b) + a * math.log(x) + b * math.log(1 - x)
    bt = math.exp(lbt)
    if x < (a + 1) / (a + b + 2):
        return bt * betacf(a, b, x) / a
    return 1.0 - bt * betacf(b, a, 1 - x) / b

def f_upper(f, d1, d2):
    # P(F > f) = I_{d2/(d2+d1 f)}(d2/2, d1/2)
    return betai(d2 / 2.0, d1 / 2.0, d2 / (d2 + d1 * f))

def nested(y, L=6.0, tol=None, hist=None):
    o, b, n = len(y), len(y[0]), len(y[0][0])
    N = o * b * n
    total = sum(v for op in y for part in op for v in part)
    cf = total * total / N
    sum_sq = sum(v * v for op in y for part in op for v in part)
    op_tot = [sum(v for part in op for v in part) for op in y]
    part_tot = [[sum(part) for part in op] for op in y]
    ss_total = sum_sq - cf
    ss_op = sum(t * t for t in op_tot) / (b * n) - cf
    ss_part = sum(t * t for op in part_tot for t in op) / n - sum(t * t for t in op_tot) / (b * n)
    ss_rep = sum_sq - sum(t * t for op in part_tot for t in op) / n
    df_op, df_part, df_rep = o - 1, o * (b - 1), o * b * (n - 1)
    ms_op, ms_part, ms_rep = ss_op / df_op, ss_part / df_part, ss_rep / df_rep
    f_op, f_part = ms_op / ms_part, ms_part / ms_rep
    p_op, p_part = f_upper(f_op, df_op, df_part), f_upper(f_part, df_part, df_rep)
    rep = ms_rep
    repro = max(0.0, (ms_op - ms_part) / (b * n))
    grr = rep + repro
    if hist is None:
        part = max(0.0, (ms_part - ms_rep) / n)
        tot = grr + part
    else:
        tot = hist * hist
        part = max(0.0, tot - grr)
    print("  ANOVA df %d %d %d %d" % (df_op, df_part, df_rep, N - 1))
    print("  SS  %.10g %.10g %.10g %.10g" % (ss_op, ss_part, ss_rep, ss_total))
    print("  MS  %.10g %.10g %.10g" % (ms_op, ms_part, ms_rep))
    print("  F   %.10g %.10g   p %.10g %.10g" % (f_op, f_part, p_op, p_part))
    for name, var in (("GRR", grr), ("Repeat", rep), ("Reprod", repro), ("Part", part), ("Total", tot)):
        sd = math.sqrt(var)
        line = "  %-7s var %.10g  %%contr %.10g  sd %.10g  sv %.10g  %%sv %.10g" % (
            name, var, 100 * var / tot, sd, L * sd, 100 * sd / math.sqrt(tot))
        if tol:
            line += "  %%tol %.10g" % (100 * L * sd / tol)
        print(line)
    print("  ndc %d" % max(1, math.floor(1.41 * math.sqrt(part) / math.sqrt(grr))))

def grid(rows, o, b, n):
    """rows: per operator, per part, its readings."""
    assert len(rows) == o and all(len(r) == b for r in rows) and all(len(p) == n for r in rows for p in r)
    return rows

# Hand-worked: 2 x 2 x 2 of whole numbers.
HAND = [[[1, 3], [5, 7]], [[2, 4], [10, 12]]]

# 3 operators x 5 parts x 2 readings, a burst test.
B35 = [
    [[12.3, 12.5], [12.9, 12.6], [12.1, 12.0], [12.7, 12.9], [12.4, 12.2]],
    [[12.8, 13.1], [13.0, 12.7], [12.6, 12.9], [13.2, 13.0], [12.9, 13.1]],
    [[12.2, 12.4], [12.5, 12.3], [12.8, 12.6], [12.1, 12.3], [12.6, 12.7]],
]

# 3 operators x 10 parts x 3 readings, hardness.
H3103 = [
    [[60.1, 60.3, 60.2], [61.0, 60.8, 60.9], [59.7, 59.9, 59.8], [60.5, 60.4, 60.7], [61.2, 61.1, 61.4],
     [60.0, 60.2, 59.9], [60.6, 60.8, 60.7], [59.5, 59.6, 59.8], [60.9, 61.0, 60.8], [60.3, 60.1, 60.4]],
    [[60.4, 60.6, 60.5], [61.3, 61.1, 61.2], [60.0, 60.3, 60.1], [60.9, 60.7, 60.8], [61.5, 61.6, 61.4],
     [60.2, 60.4, 60.3], [60.9, 61.0, 61.1], [59.9, 60.0, 59.8], [61.2, 61.3, 61.1], [60.6, 60.5, 60.7]],
    [[59.9, 60.0, 60.1], [60.7, 60.9, 60.8], [59.6, 59.5, 59.7], [60.3, 60.2, 60.4], [61.0, 60.9, 61.1],
     [59.8, 59.9, 60.0], [60.5, 60.4, 60.6], [59.3, 59.4, 59.5], [60.7, 60.8, 60.6], [60.1, 60.0, 60.2]],
]

# The operators differ less than chance: reproducibility floored.
FLOOR = [
    [[10.0, 10.2], [10.9, 11.1], [9.4, 9.6]],
    [[10.8, 11.0], [9.3, 9.1], [10.4, 10.2]],
]

if __name__ == "__main__":
    print("HAND L=6 tol=40"); nested(HAND, 6.0, 40.0)
    print("B35 L=6 tol=2 (12.0 .. 14.0)"); nested(B35, 6.0, 2.0)
    print("B35 L=6 tol=2 hist 0.45"); nested(B35, 6.0, 2.0, 0.45)
    print("B35 L=5.15 no tol hist 0.2"); nested(B35, 5.15, None, 0.2)
    print("H3103 L=6 tol=4 (58 .. 62)"); nested(H3103, 6.0, 4.0)
    print("FLOOR L=6 tol=3"); nested(FLOOR, 6.0, 3.0)
