// Every path of the application with the permission key and right under which
// the route guard shows it, and its screen: the destinations' rules in their
// order, each with its screen where one is built, the unknown path last. A row
// without a screen shows the not-found screen (after the rights check) and its
// menu entry stays hidden.

import type { ComponentType } from 'react';
import { destinations, ruleOf, unknownPathRule, type DestinationName, type RouteRule } from '@/lib/destinations';
import { routeScreens } from './route-screens';

export type RouteRow = RouteRule & {
  /** A lazily loaded screen, or one of the entry script (the sign-in screen). */
  screen?: ComponentType;
};

function rowOf(name: DestinationName): RouteRow {
  const screen = routeScreens[name];
  return screen ? { ...ruleOf(destinations[name]), screen } : ruleOf(destinations[name]);
}

export const routeTable: readonly RouteRow[] = [...(Object.keys(destinations) as DestinationName[]).map(rowOf), unknownPathRule];
