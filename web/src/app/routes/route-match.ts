// Which row of the route table a path belongs to: the row of the rule the
// router ranks first (destinations/match-rule.ts), with its screen.

import { matchRule } from '../destinations/match-rule';
import { routeTable, type RouteRow } from './route-table';

const rowByPath = new Map(routeTable.map((row) => [row.path, row]));

export function matchRoute(pathname: string): RouteRow {
  const { path } = matchRule(pathname);
  return rowByPath.get(path) ?? routeTable[routeTable.length - 1];
}

/** Whether a path leads to a built screen (the menu hides the others). */
export function leadsToScreen(url: string): boolean {
  const row = matchRoute(url.split(/[?#]/)[0]);
  return row.path !== '*' && row.screen !== undefined;
}
