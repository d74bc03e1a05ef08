import { lazy, type ComponentType } from 'react';

// The end-to-end tests mount pieces whose screens have not landed yet here;
// only test builds (VITE_E2E_HARNESS=1) carry these pages, other builds leave
// their chunks out.
export const harnessPages: Partial<Record<string, ComponentType>> =
  import.meta.env.VITE_E2E_HARNESS === '1'
    ? {
        '/__e2e/printing': lazy(() =>
          import('@/features/printing/harness/PrintingHarness').then((module) => ({ default: module.PrintingHarness })),
        ),
        '/__e2e/layout': lazy(() =>
          import('@/app/layout/harness/LayoutHarness').then((module) => ({ default: module.LayoutHarness })),
        ),
        '/__e2e/export': lazy(() =>
          import('@/features/export/harness/ExportHarness').then((module) => ({ default: module.ExportHarness })),
        ),
        '/__e2e/session': lazy(() =>
          import('@/features/auth/harness/SessionProbeHarness').then((module) => ({
            default: module.SessionProbeHarness,
          })),
        ),
        '/__e2e/notifications': lazy(() =>
          import('@/features/notifications/harness/NotificationsHarness').then((module) => ({ default: module.NotificationsHarness })),
        ),
        '/__e2e/cost-scheme': lazy(() =>
          import('@/features/pricing/editor/harness/CostSchemeHarness').then((module) => ({ default: module.CostSchemeHarness })),
        ),
        '/__e2e/payment-block': lazy(() =>
          import('@/ui/payments/harness/PaymentBlockHarness').then((module) => ({ default: module.PaymentBlockHarness })),
        ),
        '/__e2e/file-drop': lazy(() =>
          import('@/app/file-drop/FileDropHarness').then((module) => ({ default: module.FileDropHarness })),
        ),
        '/__e2e/wizard-lines': lazy(() =>
          import('@/features/sales/wizard/harness/WizardLinesHarness').then((module) => ({ default: module.WizardLinesHarness })),
        ),
        '/__e2e/update': lazy(() => import('@/app/update/UpdateHarness').then((module) => ({ default: module.UpdateHarness }))),
      }
    : {};
