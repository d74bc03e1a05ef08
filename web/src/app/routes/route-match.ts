// Which row of the route table a path belongs to, ranked the way the router
// ranks its routes (static segments before parameters, "*" last), so the guard
// checks the rules of the very row the router shows.

import { matchRoutes } from 'react-router';
import { routeTable, type RouteRow } from './route-table';

const patterns = routeTable.map((row) => ({ path: row.path, row }));

export function matchRoute(pathname: string): RouteRow {
  const match = matchRoutes(patterns, pathname)?.[0];
  // "*" matches every path, so a match always exists; the fallback only keeps the type honest.
  return match ? match.route.row : routeTable[routeTable.length - 1];
}

/** Whether a path leads to a built screen (the menu hides the others). */
export function leadsToScreen(url: string): boolean {
  const row = matchRoute(url.split(/[?#]/)[0]);
  return row.path !== '*' && row.screen !== undefined;
}
