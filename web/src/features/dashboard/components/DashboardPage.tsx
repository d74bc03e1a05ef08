// "/": the greeting, the start-up checklist and the quick actions for
// everyone; the month's figures for owners and those who may read "/reportes".

import { useAccess } from '@/app/access/use-access';
import { DashboardFigures } from './DashboardFigures';
import { GreetingCard } from './GreetingCard';
import { QuickActions } from './QuickActions';
import { StartChecklist } from './StartChecklist';

export function DashboardPage() {
  const reports = useAccess('/reportes');
  return (
    <div className="mx-auto grid max-w-6xl gap-3">
      <GreetingCard />
      <QuickActions />
      <StartChecklist />
      {reports.canRead && <DashboardFigures />}
    </div>
  );
}
