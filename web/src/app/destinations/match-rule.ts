// Which route rule a path falls under, ranked the way the router ranks its
// routes (static segments before parameters, "*" last), so the guard and the
// offers on the screens check the rules of the very row the router shows.

import { matchRoutes } from 'react-router';
import { routeRules, unknownPathRule, type RouteRule } from '@/lib/destinations';

const patterns = routeRules.map((rule) => ({ path: rule.path, rule }));

export function matchRule(pathname: string): RouteRule {
  // "*" matches every path, so a match always exists; the fallback only keeps the type honest.
  return matchRoutes(patterns, pathname)?.[0]?.route.rule ?? unknownPathRule;
}
