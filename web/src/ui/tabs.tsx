import * as TabsPrimitive from '@radix-ui/react-tabs';
import { Fragment, useState, type ComponentProps, type ReactNode } from 'react';
import { cn } from './cn';

export const Tabs = TabsPrimitive.Root;
export const TabsContent = TabsPrimitive.Content;

export function TabsList({ className, ...props }: ComponentProps<typeof TabsPrimitive.List>) {
  return <TabsPrimitive.List className={cn('mb-4 inline-flex rounded-lg bg-slate-100 p-1 dark:bg-slate-800', className)} {...props} />;
}

export function TabsTrigger({ className, ...props }: ComponentProps<typeof TabsPrimitive.Trigger>) {
  return (
    <TabsPrimitive.Trigger
      className={cn('rounded-md px-4 py-1.5 text-sm font-medium text-slate-600 data-[state=active]:bg-white data-[state=active]:text-slate-900 data-[state=active]:shadow-sm dark:data-[state=active]:bg-slate-950 dark:data-[state=active]:text-slate-100', className)}
      {...props}
    />
  );
}

/**
 * The two ways of adding a record: pick an existing one, or make one up in a
 * form. `custom` gets a fresh form (a new key) for each "add another".
 */
export function ExistingOrCustomTabs({ existingLabel, customLabel, existing, custom, onAnother }: { existingLabel: string; customLabel: string; existing: ReactNode; custom: (another: () => void, key: number) => ReactNode; onAnother: () => void }) {
  const [round, setRound] = useState(0);
  const another = () => {
    onAnother();
    setRound((value) => value + 1);
  };
  return (
    <Tabs defaultValue="existing">
      <TabsList>
        <TabsTrigger value="existing">{existingLabel}</TabsTrigger>
        <TabsTrigger value="custom">{customLabel}</TabsTrigger>
      </TabsList>
      <TabsContent value="existing">{existing}</TabsContent>
      <TabsContent value="custom">
        <Fragment key={round}>{custom(another, round)}</Fragment>
      </TabsContent>
    </Tabs>
  );
}
