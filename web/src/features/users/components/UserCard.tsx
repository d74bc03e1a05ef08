// One employee of the list: avatar with its state dot, name and badge;
// opened, its personal and financial data, hours, shops and permissions.

import { useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { userModuleList, type PermissionModule } from '@/app/destinations/permission-modules';
import { failureDescription } from '@/lib/errors/error-text';
import { formatMoney, parseApiAmount } from '@/lib/format/money';
import { queryKeys } from '@/lib/query-keys';
import type { Warehouse } from '@/services/catalog/catalog-lists';
import { linkedEmployeeOf, useAvailabilitySlots, useReservableItems } from '@/services/reservations/reservables';
import type { UserPath } from '@/services/session/auth-store';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { cn } from '@/ui/cn';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Skeleton } from '@/ui/feedback';
import { toast } from '@/lib/toast/toast-queue';
import type { Employee } from '@/services/people/employees';
import { switchEmployee } from '@/services/people/user-calls';
import { editUserStore } from '../logic/user-stores';
import { weeklyHours } from '@/domain/reservations/weekly-hours';
import { destinations } from '@/lib/destinations';

// The back office may hand over an employee without a name or a last name
// (one not made on these screens): the card shows what there is.
const nameParts = (employee: Employee): string[] => [employee.name, employee.lastName].filter((part): part is string => typeof part === 'string' && part.trim() !== '');
const fullName = (employee: Employee) => nameParts(employee).join(' ').trim();
const initials = (employee: Employee) => nameParts(employee).map((part) => part.trim().charAt(0)).join('').toUpperCase();

function Avatar({ employee }: { employee: Employee }) {
  const state = employee.isActive ? 'Activo' : 'Inactivo';
  return (
    <span className="relative inline-flex h-10 w-10 shrink-0">
      {employee.avatar ? (
        <img src={employee.avatar} alt="" className="h-10 w-10 rounded-full object-cover" />
      ) : (
        <span className="flex h-10 w-10 items-center justify-center rounded-full bg-brand-soft text-sm font-semibold text-brand" aria-hidden>
          {initials(employee)}
        </span>
      )}
      <span title={state} aria-label={state} className={cn('absolute bottom-0 right-0 h-3 w-3 rounded-full border-2 border-white dark:border-slate-950', employee.isActive ? 'bg-emerald-500' : 'bg-slate-400')} />
    </span>
  );
}

function Block({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section className="grid content-start gap-2 rounded-md bg-slate-50 p-3 dark:bg-slate-900">
      <h3 className="text-xs font-semibold uppercase tracking-wide text-slate-500">{title}</h3>
      {children}
    </section>
  );
}

function Row({ label, value }: { label: string; value: React.ReactNode }) {
  return (
    <div className="flex justify-between gap-3 text-sm">
      <span className="text-slate-500">{label}</span>
      <span className="text-right font-medium text-slate-900 dark:text-slate-100">{value}</span>
    </div>
  );
}

const percentText = (value: unknown) => `${typeof value === 'number' && Number.isFinite(value) ? value : 0}%`;

function PermissionsTable({ modules }: { modules: PermissionModule[] }) {
  const mark = (module: PermissionModule, right: string) => (module.permissions.includes(right) ? '✓' : '—');
  return (
    <table className="w-full text-sm">
      <thead>
        <tr className="text-left text-slate-500">
          <th className="py-1 font-medium">Módulo</th>
          <th className="py-1 text-center font-medium">Escritura</th>
          <th className="py-1 text-center font-medium">Lectura</th>
          <th className="py-1 text-center font-medium">Eliminación</th>
        </tr>
      </thead>
      <tbody>
        {modules.map((module) => (
          <tr key={module.path} className="border-t border-slate-200 dark:border-slate-800">
            <td className="py-1">{module.alias}</td>
            {['w', 'r', 'd'].map((right) => (
              <td key={right} className={cn('py-1 text-center', module.permissions.includes(right) ? 'text-emerald-600' : 'text-slate-400')}>
                {mark(module, right)}
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function WeeklyHours({ itemId }: { itemId: string }) {
  const slots = useAvailabilitySlots({ reservableItemId: itemId });
  if (slots.query.isLoading) return <Skeleton className="h-24 w-full" />;
  if (slots.items.length === 0) return null;
  return (
    <Block title="Horarios Disponibles">
      {weeklyHours(slots.items).map(({ day, hours }) => (
        <Row key={day} label={day} value={<span className={hours === 'Cerrado' ? 'text-slate-400' : undefined}>{hours}</span>} />
      ))}
    </Block>
  );
}

export function UserCard({ employee, storedPaths, shops, canModify }: { employee: Employee; storedPaths: UserPath[]; shops: Warehouse[]; canModify: boolean }) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [open, setOpen] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const [switching, setSwitching] = useState(false);
  const items = useReservableItems({ linkedEmployeeId: employee.id, enabled: open && employee.isReservable });
  const resource = items.items.find((item) => linkedEmployeeOf(item) === employee.id);
  const modules = userModuleList(storedPaths);
  const shopNames = (employee.assignedWarehouses ?? []).map((id) => shops.find((shop) => shop.id === id)?.name).filter(Boolean);
  const name = fullName(employee);
  const disabling = employee.isActive;

  const edit = () => {
    editUserStore.getState().clean();
    editUserStore.getState().setEntity({
      employee,
      paths: modules,
      riCommission: resource?.commission ?? null,
      customAtribute: resource?.customAtribute ?? {},
    });
    navigate(destinations.usuariosEditar.href({ id: employee.id }));
  };

  const flip = async () => {
    setSwitching(true);
    try {
      await switchEmployee(employee.id);
      await queryClient.invalidateQueries({ queryKey: [queryKeys.usuarios] });
      toast(
        disabling
          ? { title: 'Usuario deshabilitado', description: `El usuario ${name} ha sido deshabilitado correctamente!`, variant: 'success', duration: 3000 }
          : { title: 'Usuario habilitado', description: `El usuario ${name} ha sido habilitado correctamente!`, variant: 'success', duration: 3000 },
      );
      setConfirming(false);
    } catch (failure) {
      toast({
        title: 'Error!',
        description: failureDescription(`Ocurrió un error al ${disabling ? 'deshabilitar' : 'habilitar'} el usuario.`, failure),
        variant: 'destructive',
        duration: 5000,
      });
    } finally {
      setSwitching(false);
    }
  };

  return (
    <AccordionItem value={employee.id} className="rounded-lg border border-slate-200 bg-white px-4 shadow-sm dark:border-slate-800 dark:bg-slate-950" data-testid="user-card">
      <AccordionTrigger className="gap-3 py-3" onClick={() => setOpen(true)}>
        <span className="flex min-w-0 flex-1 items-center gap-3 text-left">
          <Avatar employee={employee} />
          <span className="grid min-w-0">
            <span className="truncate font-semibold text-slate-900 dark:text-slate-100">{name}</span>
            <span className="truncate text-xs font-normal text-slate-500">{employee.email}</span>
          </span>
        </span>
        <Badge variant={employee.isActive ? 'success-outline' : 'outline'}>{employee.isActive ? 'Activo' : 'Inactivo'}</Badge>
      </AccordionTrigger>
      <AccordionContent className="grid gap-3">
        <div className="grid gap-3 md:grid-cols-2 lg:grid-cols-3">
          <Block title="Información Personal">
            <Row label="Nombre completo" value={name} />
            <Row label="Email" value={employee.email} />
          </Block>
          <Block title="Información Financiera">
            <Row label="Salario Base" value={formatMoney(parseApiAmount(employee.baseSalary))} />
            <Row label="Comisión por Venta" value={percentText(employee.commission)} />
            {employee.isReservable && resource && <Row label="Comisión por Servicios" value={percentText(resource.commission)} />}
          </Block>
          <Block title="Locales Habilitados">
            {shopNames.length > 0 ? (
              <ul className="flex flex-wrap gap-1.5">
                {shopNames.map((shopName) => (
                  <li key={shopName}>
                    <Badge variant="secondary">{shopName}</Badge>
                  </li>
                ))}
              </ul>
            ) : (
              <p className="text-sm text-slate-500">No tiene locales asignados...</p>
            )}
          </Block>
          {employee.isReservable && resource && <WeeklyHours itemId={resource.id} />}
        </div>
        <details className="rounded-md border border-slate-200 p-3 dark:border-slate-800">
          <summary className="cursor-pointer text-sm font-semibold text-slate-700 dark:text-slate-300">Permisos por Módulo</summary>
          <div className="mt-2 max-h-72 overflow-y-auto">
            <PermissionsTable modules={modules} />
          </div>
        </details>
        {canModify && (
          <div className="flex justify-end gap-2">
            <Button variant={disabling ? 'destructive' : 'success'} onClick={() => setConfirming(true)}>
              {disabling ? 'Deshabilitar' : 'Habilitar'}
            </Button>
            <Button onClick={edit} disabled={employee.isReservable && items.query.isLoading}>
              Editar
            </Button>
          </div>
        )}
        <ConfirmDialog
          open={confirming}
          onOpenChange={setConfirming}
          title={disabling ? 'Deshabilitar usuario' : 'Habilitar usuario'}
          description={`¿Estás seguro de que quieres ${disabling ? 'deshabilitar' : 'habilitar'} al usuario ${name}?`}
          confirmText={disabling ? 'Deshabilitar' : 'Habilitar'}
          confirmVariant={disabling ? 'destructive' : 'default'}
          loading={switching}
          onConfirm={() => void flip()}
        />
      </AccordionContent>
    </AccordionItem>
  );
}
