import { Suspense } from 'react';
import { Route, Routes } from 'react-router';
import { BigSupplierGate } from '../big-supplier/BigSupplierGate';
import { RouteGuard } from '../guard/RouteGuard';
import { LoadingScreen } from '../screens/LoadingScreen';
import { NotFoundPage } from '../screens/NotFoundPage';
import { LoginPage, loginPath, routeTable, type RouteRow } from './route-table';

function RouteScreen({ row }: { row: RouteRow }) {
  const Screen = row.screen;
  return Screen ? <Screen /> : <NotFoundPage />;
}

const route = (row: RouteRow) => <Route key={row.path} path={row.path} element={<RouteScreen row={row} />} />;

/**
 * The sign-in route, then every other row under the one guard; the B2B seller
 * rows sit behind the big-supplier gate inside it, after the rights check.
 */
export function AppRoutes() {
  return (
    <Routes>
      <Route
        path={loginPath}
        element={
          <Suspense fallback={<LoadingScreen />}>
            <LoginPage />
          </Suspense>
        }
      />
      <Route element={<RouteGuard />}>
        {routeTable.filter((row) => !row.bigSupplierOnly).map(route)}
        <Route element={<BigSupplierGate />}>{routeTable.filter((row) => row.bigSupplierOnly).map(route)}</Route>
      </Route>
    </Routes>
  );
}
