import { Suspense } from 'react';
import { Outlet, Route, Routes, useLocation } from 'react-router';
import { ScreenBoundary } from '../errors/ScreenBoundary';
import { BigSupplierGate } from '../big-supplier/BigSupplierGate';
import { RouteGuard } from '../guard/RouteGuard';
import { LoadingScreen } from '../screens/LoadingScreen';
import { NotFoundPage } from '../screens/NotFoundPage';
import { routeTable, type RouteRow } from './route-table';

function RouteScreen({ row }: { row: RouteRow }) {
  const Screen = row.screen;
  // A screen that fails to render leaves the menu in place; moving to another route mends it.
  const { pathname } = useLocation();
  return Screen ? (
    <ScreenBoundary resetKey={pathname}>
      <Screen />
    </ScreenBoundary>
  ) : (
    <NotFoundPage />
  );
}

const route = (row: RouteRow) => <Route key={row.path} path={row.path} element={<RouteScreen row={row} />} />;

const unguarded = routeTable.filter((row) => row.unguarded);
const guarded = routeTable.filter((row) => !row.unguarded && !row.bigSupplierOnly);
const bigSupplierOnly = routeTable.filter((row) => row.bigSupplierOnly);

/**
 * The sign-in route, then every other row under the one guard; the B2B seller
 * rows sit behind the big-supplier gate inside it, after the rights check.
 */
export function AppRoutes() {
  return (
    <Routes>
      <Route
        element={
          <Suspense fallback={<LoadingScreen />}>
            <Outlet />
          </Suspense>
        }
      >
        {unguarded.map(route)}
      </Route>
      <Route element={<RouteGuard />}>
        {guarded.map(route)}
        <Route element={<BigSupplierGate />}>{bigSupplierOnly.map(route)}</Route>
      </Route>
    </Routes>
  );
}
