#!/usr/bin/env python3
"""The expected figures of the attribute agreement tests, worked out on their
own: straight from the definitions, pair by pair and rank by rank, with the
Clopper-Pearson bounds found by bisection on the binomial distribution in
40-digit arithmetic. Run once by hand; its output is what the test tables
hold. Shares no code with the program."""

from fractions import Fraction
from itertools import combinations
import math
import mpmath

mpmath.mp.dps = 40

BINARY = """
G  G G G  G G G  G G G
NG NG NG NG  NG NG NG  NG G NG
G  G G G  G NG G  G G G
NG NG NG NG  NG NG NG  NG NG NG
G  G G G  G G G  NG NG NG
NG G G G  NG NG NG  NG NG NG
G  G G G  G G G  G G G
NG NG G NG  NG NG NG  G NG NG
G  G G G  G G G  G G NG
NG NG NG NG  NG NG NG  NG NG NG
G  G G G  G G G  G G G
NG NG NG NG  G NG NG  NG NG NG
G  G _ G  G G G  G G G
"""

ORDINAL = """
-2 -2 -2  -2 -1  -2 -2
-1 -1 -1  -1 -1  -2 -1
0  0 0  0 1  0 0
1  1 1  1 1  1 2
2  2 2  2 2  2 2
0  0 -1  0 0  1 0
1  1 1  2 1  1 1
-1 -1 -1  -1 -1  -1 -1
2  2 1  2 2  2 2
-2 -2 -2  -2 -2  -1 -2
"""

NOMINAL = """
- RED RED  RED RED
- GRN GRN  GRN BLU
- BLU BLU  BLU BLU
- RED GRN  RED RED
- GRN GRN  GRN GRN
- BLU RED  BLU BLU
- RED RED  GRN RED
- GRN GRN  GRN GRN
"""


def parse(text, m, r):
    parts = []
    for line in text.strip().splitlines():
        tok = line.split()
        std = None if tok[0] == '-' else tok[0]
        ratings = [[tok[1 + a * r + t] for t in range(r)] for a in range(m)]
        if '_' in sum(ratings, []):
            continue
        parts.append((std, ratings))
    return parts


def cp(x, n):
    a = mpmath.mpf('0.025')
    def tail_ge(p):  # P(X >= x)
        return sum(mpmath.binomial(n, k) * p**k * (1 - p)**(n - k) for k in range(x, n + 1))
    def cdf(p):  # P(X <= x)
        return sum(mpmath.binomial(n, k) * p**k * (1 - p)**(n - k) for k in range(0, x + 1))
    def bisect(f, lo, hi):  # f increasing
        for _ in range(200):
            mid = (lo + hi) / 2
            if f(mid) < 0: lo = mid
            else: hi = mid
        return (lo + hi) / 2
    low = mpmath.mpf(0) if x == 0 else bisect(lambda p: tail_ge(p) - a, mpmath.mpf(0), mpmath.mpf(1))
    high = mpmath.mpf(1) if x == n else bisect(lambda p: -(cdf(p) - a), mpmath.mpf(0), mpmath.mpf(1))
    return float(low * 100), float(high * 100)


def agreement(x, n):
    lo, hi = cp(x, n)
    return f"{x}/{n} {100*x/n:.4f} [{lo:.4f}, {hi:.4f}]"


def fleiss(rows):
    """rows: list of lists of labels per subject (same number of raters)."""
    cats = sorted({c for row in rows for c in row})
    m = len(rows[0]); N = len(rows)
    if len(cats) < 2: return None
    P = [Fraction(sum(row.count(c) ** 2 for c in cats) - m, m * (m - 1)) for row in rows]
    p = [Fraction(sum(row.count(c) for row in rows), N * m) for c in cats]
    Pbar = sum(P) / N; Pe = sum(q * q for q in p)
    return float((Pbar - Pe) / (1 - Pe))


def cohen(pairs):
    n = len(pairs)
    cats = sorted({c for pr in pairs for c in pr})
    po = Fraction(sum(1 for x, y in pairs if x == y), n)
    pe = sum(Fraction(sum(1 for x, _ in pairs if x == c), n) * Fraction(sum(1 for _, y in pairs if y == c), n) for c in cats)
    if pe == 1: return None
    return float((po - pe) / (1 - pe))


def rank(values):
    s = sorted(values)
    return [Fraction(sum(i + 1 for i, w in enumerate(s) if w == v), s.count(v)) for v in values]


def kendall_w(judges):
    m = len(judges); n = len(judges[0])
    R = [sum(rank(j)[i] for j in judges) for i in range(n)]
    S = sum((Ri - Fraction(m * (n + 1), 2)) ** 2 for Ri in R)
    T = sum(sum(j.count(v) ** 3 - j.count(v) for v in set(j)) for j in judges)
    d = m * m * (n ** 3 - n) - m * T
    return None if d == 0 else float(12 * S / d)


def tau_b(pairs):
    nc = nd = tx = ty = 0
    for (x1, y1), (x2, y2) in combinations(pairs, 2):
        sx = (x1 > x2) - (x1 < x2); sy = (y1 > y2) - (y1 < y2)
        if sx == 0: tx += 1
        if sy == 0: ty += 1
        if sx * sy > 0: nc += 1
        if sx * sy < 0: nd += 1
    n0 = len(pairs) * (len(pairs) - 1) // 2
    d = (n0 - tx) * (n0 - ty)
    return None if d == 0 else (nc - nd) / math.sqrt(d)


def fmt(v):
    return 'N/A' if v is None else f"{v:.6f}"


def study(name, text, m, r, ordinal=False, accept=None):
    parts = parse(text, m, r)
    n = len(parts)
    val = (lambda c: int(c)) if ordinal else (lambda c: c)
    print(f"== {name}: {n} parts")
    has_std = parts[0][0] is not None
    for a in range(m):
        L = chr(65 + a)
        rat = [pr[1][a] for pr in parts]
        w = sum(1 for x in rat if len(set(x)) == 1)
        print(f"{L} within {agreement(w, n)}" if r > 1 else f"{L} within N/A")
        if r > 1:
            print(f"{L} fleiss within {fmt(fleiss(rat))}")
            if ordinal: print(f"{L} kendall W within {fmt(kendall_w([[val(x[t]) for x in rat] for t in range(r)]))}")
        if has_std:
            v = sum(1 for (s, rr) in parts if all(x == s for x in rr[a]))
            print(f"{L} vs standard {agreement(v, n)}")
            ks = [fleiss([[rr[a][t], s] for (s, rr) in parts]) for t in range(r)]
            print(f"{L} fleiss vs standard by trial {[fmt(k) for k in ks]} mean {fmt(sum(k for k in ks if k is not None)/len([k for k in ks if k is not None]))}")
            pairs = [(rr[a][t], s) for (s, rr) in parts for t in range(r)]
            print(f"{L} cohen vs standard {fmt(cohen(pairs))}")
            if ordinal: print(f"{L} tau-b vs standard {fmt(tau_b([(val(x), val(y)) for x, y in pairs]))}")
            if accept:
                rej = [(x, s) for x, s in pairs if s != accept]
                acc = [(x, s) for x, s in pairs if s == accept]
                miss = sum(1 for x, s in rej if x == accept)
                fa = sum(1 for x, s in acc if x != accept)
                print(f"{L} miss {agreement(miss, len(rej))}")
                print(f"{L} false alarm {agreement(fa, len(acc))}")
    if m > 1:
        b = sum(1 for (s, rr) in parts if len(set(sum(rr, []))) == 1)
        print(f"between {agreement(b, n)}")
        print(f"fleiss between {fmt(fleiss([sum(rr, []) for (s, rr) in parts]))}")
        if ordinal:
            print(f"kendall W between {fmt(kendall_w([[val(rr[a][t]) for (s, rr) in parts] for a in range(m) for t in range(r)]))}")
        for a, b2 in combinations(range(m), 2):
            pairs = [(rr[a][t], rr[b2][t]) for (s, rr) in parts for t in range(r)]
            line = f"pair {chr(65+a)}{chr(65+b2)} cohen {fmt(cohen(pairs))}"
            if ordinal: line += f" tau-b {fmt(tau_b([(val(x), val(y)) for x, y in pairs]))}"
            print(line)
    if has_std:
        v = sum(1 for (s, rr) in parts if all(x == s for x in sum(rr, [])))
        print(f"all vs standard {agreement(v, n)}")
        pairs = [(x, s) for (s, rr) in parts for row in rr for x in row]
        print(f"cohen all vs standard {fmt(cohen(pairs))}")


study("binary", BINARY, 3, 3, accept="G")
print("== binary cross-tabulations, cells G/G G/NG NG/G NG/NG")
for a, b in [(0, 1), (0, 2), (1, 2), (0, None), (1, None), (2, None)]:
    pairs = [(rr[a][t], s if b is None else rr[b][t]) for (s, rr) in parse(BINARY, 3, 3) for t in range(3)]
    print(chr(65 + a), 'Std' if b is None else chr(65 + b), [pairs.count((x, y)) for x in ('G', 'NG') for y in ('G', 'NG')])
study("ordinal", ORDINAL, 3, 2, ordinal=True)
study("nominal", NOMINAL, 2, 2)

print("== textbook")
wiki = [[0,0,0,0,14],[0,2,6,4,2],[0,0,3,5,6],[0,3,9,2,0],[2,2,8,1,1],[7,7,0,0,0],[3,2,6,3,0],[2,5,3,2,2],[6,5,2,1,0],[0,2,2,3,7]]
print("fleiss wikipedia", fmt(fleiss([sum([[j] * c for j, c in enumerate(row)], []) for row in wiki])))
for x, n in [(42, 50), (0, 10), (10, 10), (1, 1), (0, 1), (45, 50), (39, 50), (3, 300)]:
    print("cp", x, n, cp(x, n))
